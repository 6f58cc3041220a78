#pragma once

#include "programs/prod_billing/outside_purchase.h"
#include "records/unposted_invoice.h"

namespace zemlo {

// What an invoice's own billing records carry of it.
struct BilledInvoice {
  Text<4> vendor_code;
  Text<10> invoice_number;
};

// The billing records of an invoice: its own, and those of the purchase orders it pays.
class InvoiceBilling final : public OutsidePurchase {
 public:
  InvoiceBilling(FormState& state, BillingFiles& files, UnpostedInvoiceFile& invoices);

  // Opens the billing files. The invoice file must exist by then.
  void open();

  // For the invoice that has just been saved, which is read again afterwards. The list holds the
  // records of `billed` and those of its vendor under the invoice's P.O. numbers. New purchases go
  // into `period` unless the clerk says otherwise.
  void run(double amount, const MonthYear& period, const BilledInvoice& billed);

 private:
  void build_billing_list(BillingList& list) override;
  bool counts_as_billing(const ProductionBillingRecord& record) const override;
  std::vector<std::string> list_summary(const BillingList& list) const override;
  ProductionBillingRecord new_record() const override;
  void show_job_warning() override;
  Text<3> cancelled_reporting_category() const override;
  void on_source_accepted(std::string_view source_before) override;
  bool note_in_owner() override;
  HookStatus check_field(const AcceptedField& entry) override;

  HookStatus check_po_number(Field& field);
  void take_from_invoice(ProductionBillingRecord& record) const;

  UnpostedInvoiceFile& invoices_;
  // The summary is written through a second opening, so a rollback leaves `invoices_` true.
  UnpostedInvoiceFile rewritten_{state_.files};
  YearMonth default_billing_period_;
  BilledInvoice billed_;
};

}  // namespace zemlo
