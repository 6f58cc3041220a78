#pragma once

#include <optional>
#include <string>

#include "programs/media_billing/billing_screen.h"
#include "records/payables_cross_reference.h"
#include "records/unposted_invoice.h"

namespace zemlo {

// The billing screen of a media invoice, where contract records become invoice records.
class MediaInvoiceBilling final : public BillingScreen {
 public:
  // Keeps the record.
  MediaInvoiceBilling(FormState& state, UnpostedInvoiceRecord& invoice);

  void open() override;
  // An invoice also blanks the name of its client.
  void clear_screen_areas() override;

  // Puts the invoice's vendor and number into the record in hand. That alone does not get it filed.
  void refer_to_invoice();

 private:
  void preset_new_record() override;
  void apply_own_rules(const BillingEntry& entry) override;
  void note_record_taken_up() override { net_as_left_.reset(); }
  bool file_record_shown() override;
  bool complete_contract() override;

  void note_client_net(const BillingEntry& entry);
  bool settle_contract_billing_records();

  const UnpostedInvoiceRecord& invoice_;
  PayablesCrossReferenceFile cross_reference_{state_.files};
  double net_before_edit_ = 0;  // what a conversion posts
  std::optional<std::string> net_as_left_;
};

}  // namespace zemlo
