#include "programs/payments/invoice_payment.h"

#include <cmath>

#include "engine/amounts.h"
#include "engine/field_validation.h"
#include "engine/main_file.h"
#include "engine/messages.h"
#include "engine/painting.h"
#include "programs/payments/payment_figures.h"

namespace zemlo {
namespace {

constexpr std::string_view INVOICE_NOT_FOUND = "*** INVOICE NOT FOUND ***";
constexpr std::string_view INVOICE_CANCELLED = "Invoice record has been cancelled.";
constexpr std::string_view INVOICE_CHANGED =
    "The invoice has changed since it was read. Its figures are shown again.";
constexpr std::string_view CANCELLED = "C";

bool agree_to_the_cent(const Text<11>& typed, const Text<11>& worked_out) {
  return std::abs(typed.number() - worked_out.number()) < HALF_CENT;
}

}  // namespace

HookStatus InvoicePayment::hook_program_setup() {
  set_program_names("KORVANDE", MENU_PROGRAM);
  return HOOK_GO_ON;
}

HookStatus InvoicePayment::hook_open_files() {
  state_.files.enlarge_handle_table(40);
  open_files(payments_, invoices_, vendors_);
  return HOOK_GO_ON;
}

HookStatus InvoicePayment::hook_event(EngineEvent /*event*/) {
  set_payment_field_defaults();
  return HOOK_GO_ON;
}

HookStatus InvoicePayment::hook_before_insert() {
  if (!every_field_stands() || !invoice_still_stands()) return HOOK_REFUSE;
  save_negative_amount(payment_);
  return HOOK_GO_ON;
}

HookStatus InvoicePayment::hook_before_search_entry() {
  set_payment_field_defaults();
  return HOOK_GO_ON;
}

HookStatus InvoicePayment::hook_match_record() {
  restore_negative_amount(payment_);
  return HOOK_GO_ON;
}

// A payment whose invoice can no longer be paid can only be deleted. The clerk is told at once, at
// the command bar, where a message would be gone before it was read.
HookStatus InvoicePayment::hook_before_change() {
  if (const std::optional<std::string_view> reason = why_invoice_is_not_payable()) {
    terminal_.beep();
    show_message_and_wait(terminal_, *reason);
    return HOOK_REFUSE;
  }
  figures_of_ = payment_key();
  discount_unseen_ = false;
  bound_ending_balance();
  offer_present_value(payment_.vendor_code);
  offer_present_value(payment_.invoice_number);
  return HOOK_GO_ON;
}

HookStatus InvoicePayment::hook_before_update() {
  if (!every_field_stands() || !invoice_still_stands()) return HOOK_REFUSE;
  save_negative_amount(payment_);
  payment_.processing_details.clear();
  payment_.processing_flag.clear();
  return HOOK_GO_ON;
}

// The engine reads the payment it was showing again by position, and does not match it again.
FileStatus InvoicePayment::hook_main_file_io(FileCallBlock& call) {
  if (call.operation == OP_INSERT || call.operation == OP_UPDATE) return write_payment(call);
  const FileStatus status = payments_.access(call);
  if (status == STATUS_SUCCESS && call.operation == OP_GET_DIRECT)
    restore_negative_amount(payment_);
  return status;
}

// The invoice is looked at once more in the transaction that writes the payment, which keeps every
// other workstation from cancelling or changing it between the look and the write. The save has
// told the clerk why an invoice cannot be paid; a cancel in the instant since is reported as a
// change elsewhere, and the clerk keeps the form, in a Change as in an Add. Changed figures are
// shown once the transaction is over.
FileStatus InvoicePayment::write_payment(FileCallBlock& call) {
  bool is_payable = false;
  {
    Transaction transaction = state_.files.begin_transaction();
    is_payable = !why_invoice_is_not_payable();
    if (is_payable && holds_figures_of(payment_, *invoices_)) {
      const FileStatus status = payments_.access(call);
      if (status == STATUS_SUCCESS) transaction.commit();
      return status;
    }
  }
  if (is_payable) {
    show_invoice_again();
  } else {
    report_failed_write(state_, STATUS_NOT_FOUND);
  }
  return STATUS_REFUSED_BY_PROGRAM;
}

Lookup InvoicePayment::hook_lookup_setup(const Field& field) {
  if (field.is(payment_.vendor_code)) return {.file = &vendors_};
  return {};
}

HookStatus InvoicePayment::check_field(const AcceptedField& entry) {
  // A refusal's message stands while the clerk puts the field right.
  terminal_.blank_row(MESSAGE_ROW);
  if (entry.is(payment_.vendor_code)) return refuse_unless(apply_vendor_to_payment());
  if (entry.is(payment_.invoice_number)) return refuse_unless(check_invoice());
  // Totals that do not fit stop the clerk at the amount, which comes next. Refusing the discount
  // would bar the way to an amount that is itself too large.
  if (entry.is(payment_.discount_taken)) {
    if (!discount_has_been_seen(entry)) return HOOK_REFUSE;
    update_totals();
  }
  if (entry.is(payment_.amount_to_pay)) return refuse_unless(update_totals());
  if (entry.is(payment_.total_to_apply)) return refuse_unless(check_total_to_apply());
  if (entry.is(payment_.ending_balance)) return refuse_unless(check_ending_balance());
  return HOOK_GO_ON;
}

bool InvoicePayment::apply_vendor_to_payment() {
  if (!vendors_.get_equal(payment_.vendor_code)) return false;
  if (payment_.vendor_code != figures_of_.vendor_code) {
    figures_of_ = {};
    payment_.payee.address = {};
  }
  if (payment_.payee.name.is_blank()) payment_.payee.name = vendors_->name;
  form_.set_protected(payment_.payee, !vendors_->takes_separate_check());
  redisplay(state_, payment_.payee);
  return true;
}

// The invoice that the form holds is filled in again only when its figures have changed, and the
// clerk is told so, as at the save. In Change it is left to the save.
bool InvoicePayment::check_invoice() {
  terminal_.blank(beside_invoice_number(), length_of(INVOICE_NOT_FOUND));
  const bool is_in_form = payment_key() == figures_of_;
  if (is_in_form && state_.entry.entry_mode == MODE_CHANGE) return true;
  if (const std::optional<std::string_view> reason = why_invoice_is_not_payable()) {
    show_why_not_payable(*reason);
    return false;
  }
  if (!is_in_form) return fill_payment_from_invoice();
  if (holds_figures_of(payment_, *invoices_)) return true;
  if (fill_in_again() && !goes_backward(state_.entry.exit_key)) {
    state_.entry.field_number = first_to_type_after_refill();
  }
  return false;
}

// A discount that came back with the figures may be one that the clerk had declined, so a run of F9
// or PgDn stops there once, wherever the clerk went meanwhile. Going on from it, or typing it,
// settles it.
bool InvoicePayment::discount_has_been_seen(const AcceptedField& entry) {
  if (!discount_unseen_) return true;
  const EntryState& pass = state_.entry;
  // Taken as it stands by a run that began at an earlier field.
  const bool is_passed_by_a_run = (pass.skips.complete && pass.exit_key != EXIT_COMPLETED) ||
                                  (pass.skips.page && pass.exit_key != EXIT_PAGE_DOWN);
  if (is_passed_by_a_run) {
    discount_unseen_ = false;
    return refuse_with(INVOICE_CHANGED);
  }
  if (!goes_backward(pass.exit_key) || entry.changed()) discount_unseen_ = false;
  return true;
}

// Reads the invoice that the payment names, as it is now: another workstation may have cancelled
// or removed it since.
std::optional<std::string_view> InvoicePayment::why_invoice_is_not_payable() {
  if (!invoices_.get_equal(payment_.vendor_code, payment_.invoice_number)) {
    return INVOICE_NOT_FOUND;
  }
  if (invoices_->status == CANCELLED) return INVOICE_CANCELLED;
  return std::nullopt;
}

void InvoicePayment::show_why_not_payable(std::string_view reason) {
  if (reason == INVOICE_NOT_FOUND) {
    terminal_.print(beside_invoice_number(), reason, ERROR_COLORS);
  } else {
    refuse_with(reason);
  }
}

// Nothing is written against an invoice that can no longer be paid. The clerk is taken back to its
// number, and in Add the invoice is read again from there; the form still holds its figures and
// what the clerk typed.
bool InvoicePayment::invoice_is_still_payable() {
  const std::optional<std::string_view> reason = why_invoice_is_not_payable();
  if (!reason) return true;
  terminal_.beep();
  show_why_not_payable(*reason);
  state_.entry.start_field = form_.field(payment_.invoice_number).number;
  return false;
}

// Nor with a field that its own check would refuse, which a pass that began past it never saw.
bool InvoicePayment::every_field_stands() {
  const std::optional<FieldNumber> refused = first_refused_field(payment_);
  if (!refused) return true;
  terminal_.beep();
  state_.entry.start_field = *refused;
  return false;
}

// Nothing is written against an invoice that can no longer be paid, nor with figures that it no
// longer has.
bool InvoicePayment::invoice_still_stands() {
  if (!invoice_is_still_payable()) return false;
  if (holds_figures_of(payment_, *invoices_)) return true;
  show_invoice_again();
  return false;
}

void InvoicePayment::show_invoice_again() {
  terminal_.beep();
  state_.entry.start_field =
      fill_in_again() ? first_to_type_after_refill() : form_.field(payment_.invoice_number).number;
}

// From the invoice as it is now. When its figures do not fit, the clerk names the invoice again,
// and the form keeps the figures it had.
bool InvoicePayment::fill_in_again() {
  if (!fill_payment_from_invoice()) return false;
  discount_unseen_ = true;
  refuse_with(INVOICE_CHANGED);
  return true;
}

// The clerk goes on from the discount, the first figure filled in again that can be typed, unless
// the payee that was kept holds a field that its check refuses.
FieldNumber InvoicePayment::first_to_type_after_refill() {
  return first_refused_field(payment_.payee).value_or(form_.field(payment_.discount_taken).number);
}

std::optional<FieldNumber> InvoicePayment::first_refused_field(RecordPart part) {
  for (const Field* field : form_.fields_in(part)) {
    std::string text = field->value.str();
    if (validate_field(state_, *field, text) != Verdict::ACCEPTED) return field->number;
  }
  return std::nullopt;
}

Position InvoicePayment::beside_invoice_number() const {
  return form_.field(payment_.invoice_number).beside().right(1);
}

// The same invoice filled in again keeps the payee that the clerk may have typed.
bool InvoicePayment::fill_payment_from_invoice() {
  std::optional<InvoicePaymentRecord> payment = payment_in_full(*invoices_, state_.system_date());
  if (!payment) return refuse_with(TOO_LARGE);
  const bool payee_can_be_typed = form_.field(payment_.payee.name).can_be_entered();
  if (payment_key() == figures_of_ && payee_can_be_typed) payment->payee = payment_.payee;
  payment->unused_249 = payment_.unused_249;
  payment_ = *payment;
  figures_of_ = payment_key();
  discount_unseen_ = false;
  bound_ending_balance();
  display_all_fields(state_);
  return true;
}

bool InvoicePayment::update_totals() {
  if (!recompute_payment_totals(payment_)) return refuse_with(TOO_LARGE);
  for (const FieldValue sum :
       {payment_.total_to_apply.window(), payment_.ending_balance.window()}) {
    offer_present_value(sum);
    redisplay(state_, sum);
  }
  return true;
}

// The totals are worked out for the clerk. Typing over them cannot make a payment say two things.
bool InvoicePayment::check_total_to_apply() {
  const std::optional<Text<11>> total = total_to_apply_of(payment_);
  if (total && agree_to_the_cent(payment_.total_to_apply, *total)) return true;
  return refuse_with(what_total_must_be());
}

// An ending balance past zero is refused by the field's bounds; one typed within them may still
// hide a payment of more than the balance.
bool InvoicePayment::check_ending_balance() {
  const std::optional<Text<11>> ending = ending_balance_of(payment_);
  if (ending && agree_to_the_cent(payment_.ending_balance, *ending)) return true;
  return refuse_with(what_ending_balance_must_be());
}

bool InvoicePayment::refuse_with(std::string_view message) {
  terminal_.blank_row(MESSAGE_ROW);
  terminal_.show_message_line(MESSAGE_ROW, message, ERROR_COLORS);
  return false;
}

// The last payment's key and totals are of no use for another, so F10 has nothing to repeat there.
void InvoicePayment::set_payment_field_defaults() {
  form_.field(payment_.vendor_code).previous_value.clear();
  form_.field(payment_.invoice_number).previous_value.clear();
  form_.field(payment_.total_to_apply).previous_value.clear();
  form_.field(payment_.ending_balance).previous_value.clear();
  form_.unprotect(payment_.payee);
  figures_of_ = {};
  discount_unseen_ = false;
  bound_ending_balance();
}

// By the balance that the form holds: none yet in a new payment or a search.
void InvoicePayment::bound_ending_balance() {
  Field& ending = form_.field(payment_.ending_balance);
  const AmountBounds bounds = ending_balance_bounds(payment_);
  ending.minimum = bounds.minimum;
  ending.maximum = bounds.maximum;
}

// Lets F10 bring the value back after it has been typed over.
void InvoicePayment::offer_present_value(FieldValue member) {
  form_.field(member).previous_value = member.view();
}

}  // namespace zemlo
