#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/media_billing.h"
#include "records/media_billing_log.h"

namespace zemlo {

constexpr std::string_view SOURCE_CONTRACT = "C";
constexpr std::string_view SOURCE_INVOICE = "I";
// Like an invoice, but the client may be billed another net than the vendor charges.
constexpr std::string_view SOURCE_ADJUSTMENT = "A";

// Locks the MB contract, and has the record's conversion posted to the cross-reference.
constexpr std::string_view BILLING_STATUS_INVOICED = "I";

// A contract's billing records are those of its client whose MB contract begins with its number.
struct ContractKey {
  std::string client_code;
  std::string prefix;

  bool holds(const MediaBillingRecord& record) const {
    return record.client_code == client_code && record.mb_contract.view().starts_with(prefix);
  }
  bool operator==(const ContractKey&) const = default;
};

// The billing record in hand, and the only way into MBMASTER and its audit log.
class BillingRecords {
 public:
  // A further write that lands together with a filing.
  using Posting = std::function<FileStatus()>;

  explicit BillingRecords(FileAccess& files) : billing_(files), scan_(files), log_(files) {}

  // Creates the user's log when there is none.
  void open();

  MediaBillingRecord& record() { return *billing_; }
  // The record in hand as the file held it when it was last read or filed.
  const MediaBillingRecord& kept() const { return kept_; }

  bool is_new() const { return is_new_; }
  bool is_changed() const { return is_changed_; }
  void mark_changed() { is_changed_ = true; }

  // A blank record, which filing will insert.
  void begin_new(std::string_view client_code);

  // When these answer false, the record in hand is of no use.
  bool read_first(const ContractKey& contract) { return read_from(contract, contract.prefix); }
  bool read_from(const ContractKey& contract, const std::string& mb_contract);
  bool read_next(const ContractKey& contract);

  // Another record of the same client. When there is none, only the MB contract has changed.
  bool read(const std::string& mb_contract);

  // Leaves the record in hand alone. In key order, from the first at or behind `mb_contract`.
  std::vector<MediaBillingRecord> list_from(const ContractKey& range, std::string_view mb_contract);
  bool is_on_file(std::string_view client_code, std::string_view mb_contract);

  // The write, its log entries and the posting land together or not at all. After a failure the
  // record is still new or changed, so it can be filed again; after success it is read back.
  FileStatus file(const Posting& posting);
  FileStatus remove();

 private:
  void keep_record();
  void reread_media_billing_record();
  FileStatus insert_with_log();
  FileStatus update_with_log();
  FileStatus write_media_billing_log(std::string_view action, const MediaBillingRecord& image);

  MediaBillingFile billing_;
  MediaBillingFile scan_;
  MediaBillingLogFile log_;
  MediaBillingRecord kept_;
  bool is_new_ = true;
  bool is_changed_ = false;
};

}  // namespace zemlo
