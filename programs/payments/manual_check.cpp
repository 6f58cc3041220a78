/*
 * Ties check entry to the engine's hooks: it opens the files, judges each accepted field and lets
 * a check be stored only when its invoice lines add up to its amount. A vendor, an account or an
 * invoice line goes from check_field to its own rule, and a false from there becomes a refusal.
 * Whether a line's fields are required or protected is kept in the form, not in the record, so the
 * hooks reset it before the next step.
 */
#include "programs/payments/manual_check.h"

#include <algorithm>
#include <cmath>

#include "engine/amounts.h"
#include "engine/painting.h"
#include "programs/payments/real_account.h"

namespace zemlo {

HookStatus ManualCheck::hook_program_setup() {
  set_program_names("HESTORIN", state_.handover.return_program);
  return HOOK_GO_ON;
}

HookStatus ManualCheck::hook_open_files() {
  state_.files.enlarge_handle_table(40);
  open_files(checks_, vendors_, invoices_, gl_accounts_);
  return HOOK_GO_ON;
}

void ManualCheck::hook_error() { state_.handover.next_program = state_.handover.return_program; }

HookStatus ManualCheck::hook_event(EngineEvent /*event*/) {
  reset_check_line_fields();
  return HOOK_GO_ON;
}

HookStatus ManualCheck::hook_before_insert() {
  reset_check_line_fields();
  // A refusal returns before the message rows are cleared, so its warning stays in view.
  if (!verify_manual_check_balance()) return HOOK_REFUSE;
  clear_check_message_rows();
  return HOOK_GO_ON;
}

HookStatus ManualCheck::hook_before_search_entry() {
  reset_check_line_fields();
  return HOOK_GO_ON;
}

HookStatus ManualCheck::hook_match_record() {
  clear_check_message_rows();
  return HOOK_GO_ON;
}

HookStatus ManualCheck::hook_before_change() {
  reset_check_line_fields();
  return HOOK_GO_ON;
}

HookStatus ManualCheck::hook_before_update() {
  return refuse_unless(verify_manual_check_balance());
}

Lookup ManualCheck::hook_lookup_setup(const Field& field) {
  if (field.is(check_.vendor_code)) return {.file = &vendors_};
  if (is_gl_account(field)) return {.file = &gl_accounts_};
  return {};
}

void ManualCheck::hook_after_field_display(Field& field) {
  // The name shown with this vendor counts as the vendor's own, so accepting the same code again
  // does not replace it.
  if (field.is(check_.vendor_code)) named_vendor_ = check_.vendor_code;
  const std::optional<std::size_t> line = line_of(field);
  // Showing an invoice number looks it up too, which fills the notice row and copies the line's
  // period flag and payables type again.
  if (line && field.is(check_.lines[*line].invoice_number)) look_up_check_line_invoice(*line);
}

HookStatus ManualCheck::check_field(const AcceptedField& entry) {
  const Field& field = entry.field;
  if (entry.is(check_.vendor_code)) return refuse_unless(check_vendor());
  if (is_gl_account(field)) {
    // A blank account passes here: the form requires the credit account, and
    // verify_discount_account decides about the other.
    return refuse_unless(field.value.is_blank() || validate_check_gl_account(field.value));
  }
  const std::optional<std::size_t> line = line_of(field);
  return refuse_unless(!line || check_line_field(entry, *line));
}

// A name that the clerk has typed stays for as long as the vendor does.
bool ManualCheck::check_vendor() {
  if (!vendors_.get_equal(check_.vendor_code)) {
    // This goes to the screen only; the name in the record is left alone.
    terminal_.print(form_.field(check_.vendor_name).position(), vendors_->name);
    return false;
  }
  if (check_.vendor_code != named_vendor_ || check_.vendor_name.is_blank()) {
    check_.vendor_name = vendors_->name;
  }
  named_vendor_ = check_.vendor_code;
  redisplay(state_, check_.vendor_name);
  return true;
}

bool ManualCheck::is_gl_account(const Field& field) {
  return field.is(check_.credit_account) || field.is(check_.discount_account);
}

bool ManualCheck::validate_check_gl_account(std::string_view account) {
  // The check must come before the print, because a memo account's refusal is put where the
  // account's name stands.
  const bool is_real = validate_gl_account(gl_accounts_, account, "* MEMO account not allowed");
  terminal_.print({TOTALS_ROW, 2}, concat("GL # ", account, "= ", gl_accounts_->name));
  return is_real;
}

// The discounts were never paid, so they are no part of the check's amount.
bool ManualCheck::verify_manual_check_balance() {
  show_check_line_totals();
  // Lines of 60.00 and 40.00 on a check of 100.00 differ by 0, and the discount account is looked
  // at next. The tolerance is there because sums of doubles are seldom exact.
  if (std::abs(line_total() - check_.amount.number()) < BALANCE_TOLERANCE) {
    return verify_discount_account();
  }
  show_warning("Debits don't equal credits.", ERROR_COLORS);
  return false;
}

bool ManualCheck::verify_discount_account() {
  if (std::ranges::all_of(check_.discounts, fn_is_blank)) {
    // Without a discount no account is kept, even one the clerk has typed.
    check_.discount_account.clear();
  } else if (check_.discount_account.is_blank()) {
    show_warning("You must enter a Discount General Ledger account number.");
    return false;
  }
  return true;
}

void ManualCheck::show_notice(std::string_view text, Ink ink) {
  terminal_.blank_row(NOTICE_ROW);
  terminal_.show_message_line(NOTICE_ROW, text, ink);
}

void ManualCheck::show_warning(std::string_view text, Ink ink) {
  show_notice(text, ink);
  terminal_.beep();
}

void ManualCheck::clear_check_message_rows() {
  terminal_.blank_row(TOTALS_ROW);
  terminal_.blank_row(NOTICE_ROW);
}

}  // namespace zemlo
