#pragma once

#include "programs/invoice/invoice_with_orders.h"
#include "programs/prod_invoice/invoice_billing.h"

namespace zemlo {

// BORVELIN enters the invoices for production work and, behind each, its billing records.
class ProductionInvoice final : public InvoiceWithOrders {
 public:
  explicit ProductionInvoice(FormState& state);

  FormDefinition form_definition() override;
  HookStatus hook_program_setup() override;
  HookStatus hook_open_files() override;
  HookStatus hook_event(EngineEvent event) override;
  HookStatus hook_before_insert() override;
  HookStatus hook_before_change() override;
  void hook_after_field_display(Field& field) override;

 private:
  void copy_posted_invoice(const PostedInvoiceRecord& posted) override;
  void report_invalid_credit_account() override;
  void check_related_order(std::size_t index) override;
  std::string take_related_order(const PurchaseOrderRecord& order) override;

  void read_current_period();
  void show_account_in_hand();
  void open_po_number(std::size_t index);
  void protect_unused_orders();
  void bill_saved_invoice();
  MonthYear pick_default_billing_period() const;

  MonthYear current_ap_period_;
  // The invoice as it stood when it was inserted or its Change began. A new number or vendor does
  // not take the billing records along, so they are still found under this.
  BilledInvoice billed_invoice_;
  BillingFiles billing_files_{state_.files};
  InvoiceBilling billing_{state_, billing_files_, invoices_};
};

}  // namespace zemlo
