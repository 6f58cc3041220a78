/*
 * Connects the engine's hooks to the invoice rules. An accepted field goes through check_field,
 * which picks the rule for it, and on a new invoice the vendor's terms are applied afterwards.
 * Before a write the debits must balance, and a search passes over other kinds of invoice.
 */
#include "programs/invoice/invoice_entry.h"

namespace zemlo {

HookStatus InvoiceEntry::hook_event(EngineEvent event) {
  if (event == EVENT_NEW_RECORD) {
    copied_invoice_key_.clear();
    reset_field_access();
  }
  return HOOK_GO_ON;
}

HookStatus InvoiceEntry::hook_field_added(const AcceptedField& entry) {
  const HookStatus status = check_field(entry);
  if (status == HOOK_GO_ON && new_invoice_) apply_vendor_terms(entry);
  return status;
}

HookStatus InvoiceEntry::hook_before_insert() {
  invoice_.kind_letter = kind_.letter;
  // The qualified name bypasses virtual dispatch, so an insert does not run a derived class's
  // hook_before_update.
  return InvoiceEntry::hook_before_update();
}

HookStatus InvoiceEntry::hook_before_update() {
  const HookStatus status = check_debits_equal_credits();
  // Cleared only once the debits balance, so that the report of a difference stays on the screen.
  if (status == HOOK_GO_ON && kind_.clears_texts_before_write) clear_invoice_messages();
  return status;
}

HookStatus InvoiceEntry::hook_before_search_entry() {
  reset_field_access();
  return HOOK_GO_ON;
}

HookStatus InvoiceEntry::hook_match_record() {
  clear_invoice_messages();
  return refuse_unless(invoice_.kind_letter == kind_.letter);
}

HookStatus InvoiceEntry::hook_before_change() {
  // Marks the record under change as already copied, to keep what the clerk types from being
  // overwritten.
  copied_invoice_key_ = invoice_key();
  reset_field_access();
  return HOOK_GO_ON;
}

Lookup InvoiceEntry::hook_lookup_setup(const Field& field) {
  if (field.is(invoice_.vendor_code)) return {.file = &vendors_};
  if (is_account_field(field)) return {.file = &gl_accounts_, .help_selector = "credit_account"};
  return {};
}

HookStatus InvoiceEntry::check_field(const AcceptedField& entry) {
  if (entry.is(invoice_.vendor_code)) return check_vendor();
  if (entry.is(invoice_.invoice_number)) {
    warn_of_paid_invoice();
    return check_new_or_update_invoice();
  }
  // This step and the amount's do not return. They fall through to check_debit_line, which accepts
  // a field that belongs to no debit line.
  if (entry.is(invoice_.terms.discount_percent)) set_discount_date_access();
  if (entry.is(invoice_.amount)) default_first_debit_amount();
  if (entry.is(invoice_.credit_account)) return check_credit_account();
  return check_debit_line(entry);
}

void InvoiceEntry::reset_field_access() {
  form_.unprotect(invoice_.payee);
  form_.unprotect(invoice_.terms.discount_date);
  form_.unprotect(invoice_.debits);
  set_posted_fields_protected(false);
}

void InvoiceEntry::clear_invoice_messages() {
  // The texts stand beside the first page, so blanking their positions on another page would
  // damage what is shown there.
  if (form_.current_page != 0) return;
  clear_vendor_name();
  show_invoice_notice("", NORMAL_COLORS);
  clear_debit_messages();
}

}  // namespace zemlo
