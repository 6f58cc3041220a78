#pragma once

#include "programs/media_billing/billing_screen.h"
#include "records/purchase_order.h"
#include "records/vendor.h"

namespace zemlo {

// The billing screen of an insertion order or contract.
class MediaOrderBilling final : public BillingScreen {
 public:
  // Keeps both records. The vendor is the order's, once its code has been accepted.
  MediaOrderBilling(FormState& state, PurchaseOrderRecord& order, const VendorRecord& vendor);

  // A new order offers its first billing record. Neither touches a record that is on file.
  void preset_from_order();
  void preset_source_and_status();

 private:
  void preset_new_record() override;
  void apply_own_rules(const BillingEntry& entry) override;
  bool checks_accounts() const override;

  void preset(FieldValue member, std::string_view value);

  const VendorRecord& vendor_;
};

}  // namespace zemlo
