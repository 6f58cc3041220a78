// What the first page of a media invoice adds to the rules of all invoices.
#include "engine/amounts.h"
#include "engine/painting.h"
#include "programs/media_billing/decimal_text.h"
#include "programs/media_invoice/media_invoice.h"

namespace zemlo {

// Runs the billing screen's check, the filling of the net amount and the shared invoice rules in
// that order; the vendor and contract steps follow only for an accepted field. Any other answer of
// the billing check becomes a refusal, while the status of the shared rules is passed on as it is.
HookStatus MediaInvoice::check_invoice_screen_field(const AcceptedField& entry) {
  if (entry.is(invoice_.client_code)) billing_.refer_to_invoice();
  if (billing_.check_first_page_field(entry) != HOOK_GO_ON) return HOOK_REFUSE;

  // A blank commission does not fill the net yet. If the net field itself is then left blank, the
  // commission counts as 0 and the net equals the gross.
  const bool gives_net = entry.is(invoice_.amount) || (entry.is(invoice_.commission_percent) &&
                                                       !invoice_.commission_percent.is_blank());
  if (gives_net && !fill_blank_net_amount()) return HOOK_REFUSE;

  const HookStatus status = InvoiceEntry::check_field(entry);
  if (status != HOOK_GO_ON) return status;
  if (entry.is(invoice_.vendor_code)) take_vendor_commission();
  if (entry.is(invoice_.contract_number)) match_open_media_order();
  return HOOK_GO_ON;
}

// The vendor that this invoice's commission came with. It is also what F10 brings back.
std::string& MediaInvoice::last_vendor() {
  return form_.field(invoice_.vendor_code).previous_value;
}

void MediaInvoice::take_vendor_commission() {
  // The same vendor accepted again leaves alone a percentage that the clerk has changed. For
  // another one, vendors_ must already hold that vendor's record.
  if (invoice_.vendor_code.view() == last_vendor()) return;
  last_vendor() = invoice_.vendor_code.view();
  invoice_.commission_percent = vendors_->commission_percent;
  redisplay(state_, invoice_.commission_percent);
}

// Keeps a net that is already there. Otherwise 1000.00 at 15.00 percent gives a commission of
// 150.00 and a net of 850.00. False means that the net could not be stored.
bool MediaInvoice::fill_blank_net_amount() {
  if (!invoice_.amount.is_blank()) return true;
  const std::string commission = percent_of(invoice_.gross_amount, invoice_.commission_percent);
  if (!store_amount(invoice_.amount, amount_less(invoice_.gross_amount, commission))) return false;
  redisplay(state_, invoice_.amount);
  return true;
}

void MediaInvoice::copy_posted_invoice(const PostedInvoiceRecord& posted) {
  InvoiceEntry::copy_posted_invoice(posted);
  invoice_.client_code = posted.client_code;
  invoice_.contract_number = posted.contract_number;
}

// An entry ends on the billing screen, and the debits stand on the page before it.
void MediaInvoice::report_unbalanced_debits() {
  form_.current_page = 0;
  paint_screen_page(state_);
  display_all_fields(state_);
  InvoiceEntry::report_unbalanced_debits();
}

// Only warns, so the contract number stays accepted without an order or with another net amount.
void MediaInvoice::match_open_media_order() {
  if (!orders_.get_equal(invoice_.vendor_code, invoice_.contract_number)) {
    wait_after_order_warning(
        "Warning: cannot find a matching open A/P Media Insertion/Contract record.");
  } else if (orders_->estimate.number() != invoice_.amount.number()) {
    wait_after_order_warning(concat("Warning: net amount ordered was ", orders_->estimate));
  }
}

// Takes the message row and the one below it, blanking both before the text and again after the
// key. Enter and Escape have the same effect here.
void MediaInvoice::wait_after_order_warning(std::string_view warning) {
  const int row = kind().message_row;
  const auto clear_rows = [&] {
    terminal_.blank_row(row);
    terminal_.blank_row(row + 1);
  };
  terminal_.beep();
  clear_rows();
  terminal_.show_message_line(row, warning, ERROR_COLORS);
  terminal_.show_message_line(row + 1, "Press <Enter> to continue....", ERROR_COLORS);
  terminal_.wait_enter_or_escape();
  clear_rows();
}

}  // namespace zemlo
