// What an invoice number tells: whether the invoice was paid, and whether it is posted already.
#include "engine/painting.h"
#include "programs/invoice/invoice_entry.h"

namespace zemlo {
namespace {

// The length of "Invoice update", the longer notice. "New invoice" has 11 characters and is fitted
// to the same width, so that either one overwrites the other.
constexpr int NOTICE_WIDTH = 14;

std::string make_origin_refusal_message(const InvoiceKind& kind, std::string_view posted_letter) {
  // Every letter but other_letter gives third_name, so the caller must first have ruled out the
  // kind's own letter.
  return concat("*** A/P Master is ",
                posted_letter == kind.other_letter ? kind.other_name : kind.third_name,
                ". Cannot update it.");
}

}  // namespace

void InvoiceEntry::warn_of_paid_invoice() {
  // The search may stop at the next record in the file, which can belong to another invoice, so
  // vendor and number are compared as well.
  const bool on_file =
      history_.get_greater_or_equal(invoice_.vendor_code, invoice_.invoice_number, "") &&
      concat(history_->vendor_code, history_->invoice_number) == invoice_key();
  const Date& paid = history_->paid_date;
  // A blank month in the paid date counts as not paid.
  if (!on_file || paid.month.is_blank()) return;

  const int prompt_row = kind_.message_row + 1;
  terminal_.beep();
  terminal_.show_message_line(kind_.message_row,
                              concat(kind_.paid_warning, paid.month, "/", paid.day, "/", paid.year,
                                     " on check ", history_->check_number),
                              ERROR_COLORS);
  terminal_.blank_row(prompt_row);
  terminal_.show_message_line(prompt_row, kind_.paid_prompt, kind_.paid_prompt_ink);
  kind_.any_key_continues ? terminal_.wait_any_key() : terminal_.wait_enter_or_escape();
  terminal_.blank_row(prompt_row);
}

HookStatus InvoiceEntry::check_new_or_update_invoice() {
  terminal_.blank_row(kind_.message_row);
  new_invoice_ = !posted_invoices_.get_equal(invoice_.vendor_code, invoice_.invoice_number);
  if (!new_invoice_) return begin_invoice_update();
  begin_new_invoice();
  return HOOK_GO_ON;
}

void InvoiceEntry::begin_new_invoice() {
  show_invoice_notice("New invoice", kind_.new_invoice_ink);
  // A slip in the number must not cost an invoice under Change its own values.
  if (state_.entry.entry_mode == MODE_ADD) copied_invoice_key_.clear();
  // The number entered before may have been an update that locked these fields, so they are opened
  // again.
  set_posted_fields_protected(false);
  apply_vendor_defaults();
  display_all_fields(state_);
}

HookStatus InvoiceEntry::begin_invoice_update() {
  const PostedInvoiceRecord& posted = *posted_invoices_;
  terminal_.beep();
  show_invoice_notice("Invoice update", MESSAGE_COLORS);
  // The kind is tested before anything is copied, so a refused invoice leaves the record and the
  // copied key as they were.
  if (posted.payables_type != kind_.letter) {
    report_other_kind(make_origin_refusal_message(kind_, posted.payables_type));
    return HOOK_REFUSE;
  }
  // When copies_once is set, a second pass with the same vendor and number finds its key here and
  // keeps what the clerk has changed since the first copy.
  if (invoice_key() != copied_invoice_key_) copy_posted_invoice(posted);
  if (kind_.copies_once) copied_invoice_key_ = invoice_key();
  display_all_fields(state_);
  set_posted_fields_protected(true);

  // The account came from the posted invoice and its field is now protected, so it is checked
  // here; a failing status goes back to the caller.
  const HookStatus status = check_credit_account();
  if (status != HOOK_GO_ON) report_invalid_credit_account();
  return status;
}

// Needs vendors_ to hold this invoice's vendor. Amounts are not taken over, and the first debit
// account comes from the vendor, not from the posted invoice.
void InvoiceEntry::copy_posted_invoice(const PostedInvoiceRecord& posted) {
  invoice_.payee = posted.payee;
  // Only the name is replaced; the posted address stays.
  if (vendors_->separate_check == "N") invoice_.payee.name = vendors_->name;
  invoice_.status = posted.status;
  invoice_.terms = posted.terms;
  invoice_.current_period = posted.current_period;
  invoice_.credit_account = posted.credit_account;
  invoice_.debits.front().account = vendors_->expense_account;
}

void InvoiceEntry::report_other_kind(std::string_view message) {
  terminal_.show_message_line(kind_.message_row, message, ERROR_COLORS);
}

void InvoiceEntry::report_invalid_credit_account() {
  terminal_.blank_row(INVALID_ACCOUNT_ROW);
  terminal_.show_message_line(INVALID_ACCOUNT_ROW, kind_.invalid_credit_account, ERROR_COLORS);
  // Waits before the row is blanked, or the message would vanish unread.
  terminal_.wait_enter_or_escape();
  terminal_.blank_row(INVALID_ACCOUNT_ROW);
}

void InvoiceEntry::show_invoice_notice(std::string_view notice, Ink ink) {
  terminal_.print(form_.field(invoice_.invoice_number).beside(), fit(notice, NOTICE_WIDTH), ink);
}

// An update stays in the period and on the account that the invoice was posted to.
void InvoiceEntry::set_posted_fields_protected(bool is_protected) {
  form_.set_protected(invoice_.current_period, is_protected);
  form_.set_protected(invoice_.credit_account, is_protected);
}

std::string InvoiceEntry::invoice_key() const {
  return concat(invoice_.vendor_code, invoice_.invoice_number);
}

}  // namespace zemlo
