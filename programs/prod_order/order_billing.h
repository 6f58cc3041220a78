#pragma once

#include "programs/prod_billing/outside_purchase.h"
#include "records/purchase_order.h"

namespace zemlo {

// The billing records of a purchase order: what is still open on it, and what has been quoted.
class OrderBilling final : public OutsidePurchase {
 public:
  OrderBilling(FormState& state, BillingFiles& files, PurchaseOrderRecord& order);

  // For the order that has just been saved.
  void run() { run_outside_purchase_form(order_.production_estimate().number()); }

  HookStatus hook_before_update() override;

 private:
  void build_billing_list(BillingList& list) override;
  bool counts_as_billing(const ProductionBillingRecord& record) const override;
  std::vector<std::string> list_summary(const BillingList& list) const override;
  ProductionBillingRecord new_record() const override;
  void show_job_warning() override;
  Text<3> cancelled_reporting_category() const override;
  void protect_given_fields() override;

  PurchaseOrderRecord& order_;
  bool change_warning_shown_ = false;
};

}  // namespace zemlo
