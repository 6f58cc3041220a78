/*
 * Reads, files and deletes billing records and writes each such change to the log within the same
 * transaction. One handle holds the record in hand and its place in the file; a second serves
 * lists and lookups, so these do not disturb read_next. Beside the record a copy is kept as it was
 * last read, which supplies the old image for the log. The new and changed flags are reset
 * together with that copy.
 */
#include "programs/media_billing/billing_records.h"

#include "records/work_file.h"

namespace zemlo {

void BillingRecords::open() {
  open_files(billing_, scan_);
  open_or_create_work_file(log_);
}

void BillingRecords::begin_new(std::string_view client_code) {
  record() = {.client_code = Text<4>(client_code)};
  keep_record();
  // This must follow keep_record, which marks the record as one from the file.
  is_new_ = true;
}

bool BillingRecords::read_from(const ContractKey& contract, const std::string& mb_contract) {
  const bool found = billing_.get_greater_or_equal(contract.client_code, mb_contract);
  // The record is kept even when it lies outside the contract. With prefix 1234 and a next key of
  // 1235, the answer is false but 1235 is now in hand, so the caller has to read again or begin a
  // new one.
  if (found) keep_record();
  return found && contract.holds(record());
}

bool BillingRecords::read_next(const ContractKey& contract) {
  const bool found = billing_.get_next();
  if (found) keep_record();
  return found && contract.holds(record());
}

bool BillingRecords::read(const std::string& mb_contract) {
  // The key is taken from the record itself, so its client code must already be set.
  record().mb_contract = mb_contract;
  const bool found = billing_.get_equal();
  if (found) keep_record();
  return found;
}

std::vector<MediaBillingRecord> BillingRecords::list_from(const ContractKey& range,
                                                          std::string_view mb_contract) {
  std::vector<MediaBillingRecord> records;
  bool found = scan_.get_greater_or_equal(range.client_code, mb_contract);
  for (; found && range.holds(*scan_); found = scan_.get_next()) records.push_back(*scan_);
  return records;
}

bool BillingRecords::is_on_file(std::string_view client_code, std::string_view mb_contract) {
  return scan_.get_equal(client_code, mb_contract);
}

FileStatus BillingRecords::file(const Posting& posting) {
  Transaction transaction = billing_.files().begin_transaction();
  FileStatus status = is_new_ ? insert_with_log() : update_with_log();
  // The posting may be empty. A failure here returns before the commit and before the reread, so
  // the flags still call for a filing.
  if (status == STATUS_SUCCESS && posting) status = posting();
  if (status != STATUS_SUCCESS) return status;
  transaction.commit();
  reread_media_billing_record();
  return STATUS_SUCCESS;
}

FileStatus BillingRecords::remove() {
  Transaction transaction = billing_.files().begin_transaction();
  FileStatus status = billing_.remove();
  // The log gets the record as it was read, without edits made on the screen since.
  if (status == STATUS_SUCCESS) status = write_media_billing_log("DELETED", kept_);
  if (status == STATUS_SUCCESS) transaction.commit();
  return status;
}

void BillingRecords::keep_record() {
  kept_ = record();
  is_new_ = false;
  is_changed_ = false;
}

// Another workstation may have changed the record since, and the clerk goes on with what the file
// holds. Should it be gone already, the record stays as it was filed.
void BillingRecords::reread_media_billing_record() {
  billing_.get_equal();
  keep_record();
}

FileStatus BillingRecords::insert_with_log() {
  const FileStatus status = billing_.insert();
  return status == STATUS_SUCCESS ? write_media_billing_log("ADDED", record()) : status;
}

FileStatus BillingRecords::update_with_log() {
  FileStatus status = billing_.update();
  // The old image is logged before the new one. Both entries need kept_ untouched, so it is
  // refreshed after the commit.
  if (status == STATUS_SUCCESS) status = write_media_billing_log("CHANGED", kept_);
  return status == STATUS_SUCCESS ? write_media_billing_log("CHG TO", record()) : status;
}

FileStatus BillingRecords::write_media_billing_log(std::string_view action,
                                                   const MediaBillingRecord& image) {
  *log_ = {image, Text<7>(action)};
  return log_.insert();
}

}  // namespace zemlo
