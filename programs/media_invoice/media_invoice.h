/*
 * Declares an invoice entry whose second page is a billing screen. The engine calls the public
 * hooks, and check_field passes accepted fields either to that screen or to the rules of the first
 * page.
 */
#pragma once

#include <string>

#include "programs/invoice/invoice_entry.h"
#include "programs/media_invoice/invoice_billing.h"
#include "records/purchase_order.h"

namespace zemlo {

// DELMORAN enters the invoices for media bought for clients, and the billing records of each.
class MediaInvoice final : public InvoiceEntry {
 public:
  explicit MediaInvoice(FormState& state);

  FormDefinition form_definition() override;
  HookStatus hook_program_setup() override;
  HookStatus hook_open_files() override;
  void hook_error() override;
  HookStatus hook_event(EngineEvent event) override;
  HookStatus hook_before_insert() override;
  HookStatus hook_match_record() override;
  HookStatus hook_before_change() override;
  HookStatus hook_before_update() override;
  HookStatus hook_before_delete() override;
  Lookup hook_lookup_setup(const Field& field) override;
  void hook_after_field_display(Field& field) override;

 private:
  HookStatus check_field(const AcceptedField& entry) override;
  void copy_posted_invoice(const PostedInvoiceRecord& posted) override;
  void report_unbalanced_debits() override;

  HookStatus check_invoice_screen_field(const AcceptedField& entry);
  // Refers to a value inside the form's vendor field, so assigning to the result changes the form.
  std::string& last_vendor();
  void take_vendor_commission();
  // False when the net cannot be stored, which makes the caller refuse the field.
  bool fill_blank_net_amount();
  void match_open_media_order();
  void wait_after_order_warning(std::string_view warning);

  PurchaseOrderFile orders_{state_.files};
  // Keeps references to state_ and invoice_ of the base class, so it works on the same invoice as
  // the first page and needs no copying between them.
  MediaInvoiceBilling billing_{state_, invoice_};
};

}  // namespace zemlo
