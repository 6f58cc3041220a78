#include "programs/payments/invoice_payment.h"

#include "engine/painting.h"
#include "programs/payments/payment_figures.h"

namespace zemlo {
namespace {

constexpr std::string_view INVOICE_NOT_FOUND = "*** INVOICE NOT FOUND ***";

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

HookStatus InvoicePayment::hook_before_change() {
  offer_present_value(payment_.vendor_code);
  offer_present_value(payment_.invoice_number);
  return HOOK_GO_ON;
}

HookStatus InvoicePayment::hook_before_update() {
  save_negative_amount(payment_);
  payment_.processing_details.clear();
  payment_.processing_flag.clear();
  return HOOK_GO_ON;
}

// The engine reads the payment it was showing again by position, and does not match it again.
FileStatus InvoicePayment::hook_main_file_io(FileCallBlock& call) {
  const FileStatus status = payments_.access(call);
  if (status == STATUS_SUCCESS && call.operation == OP_GET_DIRECT)
    restore_negative_amount(payment_);
  return status;
}

Lookup InvoicePayment::hook_lookup_setup(const Field& field) {
  if (field.is(payment_.vendor_code)) return {.file = &vendors_};
  return {};
}

// A payment that is shown whole is of one piece: new, just read or just filled from its invoice.
void InvoicePayment::hook_after_field_display(Field& field) {
  if (field.is(payment_.vendor_code)) accepted_vendor_ = payment_.vendor_code;
  if (field.is(payment_.invoice_number)) accepted_invoice_ = payment_.invoice_number;
}

HookStatus InvoicePayment::check_field(const AcceptedField& entry) {
  if (entry.is(payment_.vendor_code)) return refuse_unless(apply_vendor_to_payment());
  if (entry.is(payment_.invoice_number)) return refuse_unless(check_invoice());
  // Totals that do not fit stop the clerk at the amount, which comes next. Refusing the discount
  // would bar the way to an amount that is itself too large.
  if (entry.is(payment_.discount_taken)) update_totals();
  if (entry.is(payment_.amount_to_pay)) return refuse_unless(update_totals());
  return HOOK_GO_ON;
}

bool InvoicePayment::apply_vendor_to_payment() {
  if (!vendors_.get_equal(payment_.vendor_code)) return false;
  if (payment_.vendor_code != accepted_vendor_) {
    accepted_vendor_ = payment_.vendor_code;
    accepted_invoice_.clear();
    payment_.payee.address = {};
  }
  if (payment_.payee.name.is_blank()) payment_.payee.name = vendors_->name;
  form_.set_protected(payment_.payee, !vendors_->takes_separate_check());
  redisplay(state_, payment_.payee);
  return true;
}

// The same invoice is not read twice: that would undo what the clerk has typed since.
bool InvoicePayment::check_invoice() {
  const Position message_at = form_.field(payment_.invoice_number).beside().right(1);
  terminal_.blank(message_at, length_of(INVOICE_NOT_FOUND));
  if (payment_.invoice_number == accepted_invoice_) return true;
  if (invoices_.get_equal(payment_.vendor_code, payment_.invoice_number)) {
    return fill_payment_from_invoice();
  }
  terminal_.print(message_at, INVOICE_NOT_FOUND, ERROR_COLORS);
  return false;
}

bool InvoicePayment::fill_payment_from_invoice() {
  const auto payment = payment_in_full(*invoices_, state_.system_date());
  if (!payment) return false;
  payment_ = *payment;
  display_all_fields(state_);
  return true;
}

bool InvoicePayment::update_totals() {
  if (!recompute_payment_totals(payment_)) return false;
  for (const FieldValue sum :
       {payment_.total_to_apply.window(), payment_.ending_balance.window()}) {
    offer_present_value(sum);
    redisplay(state_, sum);
  }
  return true;
}

// The last payment's key and totals are of no use for another, so F10 has nothing to repeat there.
void InvoicePayment::set_payment_field_defaults() {
  form_.field(payment_.vendor_code).previous_value.clear();
  form_.field(payment_.invoice_number).previous_value.clear();
  form_.field(payment_.total_to_apply).previous_value.clear();
  form_.field(payment_.ending_balance).previous_value.clear();
  form_.unprotect(payment_.payee);
}

// Lets F10 bring the value back after it has been typed over.
void InvoicePayment::offer_present_value(FieldValue member) {
  form_.field(member).previous_value = member.view();
}

}  // namespace zemlo
