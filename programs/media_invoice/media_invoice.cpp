/*
 * Ties the shared invoice entry to the billing screen through the engine's hooks. Accepted fields
 * are sent to the rules of the page they stand on. At a match, an insert and an update the shared
 * hook runs first, and the billing work follows only if it answers HOOK_GO_ON. Before a change the
 * billing part comes first, and before a deletion it is the only part.
 */
#include "programs/media_invoice/media_invoice.h"

#include "engine/messages.h"
#include "records/work_file.h"

namespace zemlo {
namespace {

// wait_after_order_warning also writes to the row below message_row, so row 23 is overwritten and
// blanked as well.
constexpr InvoiceKind MEDIA_INVOICE{
    .letter = KIND_MEDIA,
    .message_row = 22,
    .paid_warning = "Warning: This invoice was paid ",
    .paid_prompt = "Press <Enter> to continue...",
    .any_key_continues = false,
    .other_letter = KIND_AGENCY,
    .other_name = "Agency",
    .third_name = "Production",
    .invalid_credit_account = "GL credit account not valid. Can't update invoice. Press <Esc>.",
};

}  // namespace

MediaInvoice::MediaInvoice(FormState& state) : InvoiceEntry(state, MEDIA_INVOICE) {}

HookStatus MediaInvoice::hook_program_setup() {
  set_program_names("DELMORAN", state_.handover.return_program);
  if (state_.handover.media_billing_installed) return HOOK_GO_ON;
  show_message_and_wait(
      terminal_, "Cannot accept Media Invoices without Media Billing installed.  Press <Esc>.");
  return HOOK_REFUSE;
}

HookStatus MediaInvoice::hook_open_files() {
  // The handle table has to grow before the files below, and those that the billing screen opens,
  // take their handles.
  state_.files.enlarge_handle_table(40);
  open_or_create_work_file(invoices_);
  open_files(gl_accounts_, vendors_, history_, posted_invoices_, orders_);
  billing_.open();
  return HOOK_GO_ON;
}

void MediaInvoice::hook_error() { state_.handover.next_program = state_.handover.return_program; }

HookStatus MediaInvoice::hook_event(EngineEvent event) {
  // With no last vendor, the next one accepted brings its own commission, even if it is the vendor
  // of the entry before.
  last_vendor().clear();
  billing_.forget_contract();
  return InvoiceEntry::hook_event(event);
}

// A vendor without a separate check closes the payee name; it is open again once the invoice is
// on its way to the file.
HookStatus MediaInvoice::hook_before_insert() {
  const HookStatus status = InvoiceEntry::hook_before_insert();
  if (status != HOOK_GO_ON) return status;
  form_.unprotect(invoice_.payee.name);
  billing_.clear_screen_areas();
  return HOOK_GO_ON;
}

HookStatus MediaInvoice::hook_match_record() {
  const HookStatus status = InvoiceEntry::hook_match_record();
  if (status == HOOK_GO_ON) billing_.find_contract_billing_records();
  return status;
}

HookStatus MediaInvoice::hook_before_change() {
  // The vendor already in the invoice counts as the last one, so accepting it unchanged keeps the
  // invoice's commission instead of fetching the vendor's.
  last_vendor() = invoice_.vendor_code.view();
  billing_.reset_billing_field_modes();
  return InvoiceEntry::hook_before_change();
}

HookStatus MediaInvoice::hook_before_update() {
  const HookStatus status = InvoiceEntry::hook_before_update();
  if (status == HOOK_GO_ON) billing_.find_contract_billing_records();
  return status;
}

HookStatus MediaInvoice::hook_before_delete() {
  billing_.keep_or_delete_billing_records();
  return HOOK_GO_ON;
}

Lookup MediaInvoice::hook_lookup_setup(const Field& field) {
  // The billing screen is asked first, for fields of either page. A lookup without a file means
  // that it has none to offer, and the shared invoice rules decide.
  const Lookup of_billing = billing_.lookup_for(field);
  return of_billing.file != nullptr ? of_billing : InvoiceEntry::hook_lookup_setup(field);
}

void MediaInvoice::hook_after_field_display(Field& field) {
  if (field.is(invoice_.debits.back().amount)) show_debit_difference();
  billing_.after_field_display(field);
}

HookStatus MediaInvoice::check_field(const AcceptedField& entry) {
  return entry.field.page == BILLING_PAGE ? billing_.check_media_billing_field(entry)
                                          : check_invoice_screen_field(entry);
}

}  // namespace zemlo
