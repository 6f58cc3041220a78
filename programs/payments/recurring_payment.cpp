/*
 * Keeps recurring payment records through the engine's hooks and checks the vendor and the two
 * ledger accounts against their files. Each of these checks prints the name it found, or the
 * reason for a refusal, to the right of the field, and returns whether the entry will do. The
 * names are not part of the record, so they are wiped when a record is inserted or matched.
 */
#include "programs/payments/recurring_payment.h"

#include "programs/payments/real_account.h"

namespace zemlo {
namespace {

constexpr int NAME_COLUMN = 57;
constexpr int NAME_WIDTH = 22;

}  // namespace

HookStatus RecurringPayment::hook_program_setup() {
  set_program_names("MIRVOLAN", MENU_PROGRAM);
  return HOOK_GO_ON;
}

HookStatus RecurringPayment::hook_open_files() {
  state_.files.enlarge_handle_table(40);
  open_files(payments_, vendors_, gl_accounts_);
  return HOOK_GO_ON;
}

void RecurringPayment::hook_error() { state_.handover.next_program = MENU_PROGRAM; }

HookStatus RecurringPayment::hook_before_insert() {
  clear_recurring_name_areas();
  return HOOK_GO_ON;
}

HookStatus RecurringPayment::hook_match_record() {
  clear_recurring_name_areas();
  return HOOK_GO_ON;
}

Lookup RecurringPayment::hook_lookup_setup(const Field& field) {
  if (field.is(payment_.vendor_code)) return {.file = &vendors_};
  if (is_gl_account(field)) return {.file = &gl_accounts_};
  return {};
}

HookStatus RecurringPayment::check_field(const AcceptedField& entry) {
  if (entry.is(payment_.vendor_code)) return refuse_unless(check_vendor(entry.field));
  if (is_gl_account(entry.field)) return refuse_unless(validate_recurring_gl_account(entry.field));
  return HOOK_GO_ON;
}

bool RecurringPayment::check_vendor(const Field& field) {
  const bool found = vendors_.get_equal(field.value);
  // Printed whether or not the vendor was found, so the name of an earlier vendor does not stay
  // beside a refused code.
  show_recurring_name_beside_field(field, vendors_->name);
  return found;
}

bool RecurringPayment::is_gl_account(const Field& field) {
  return field.is(payment_.expense_account) || field.is(payment_.payables_account);
}

bool RecurringPayment::validate_recurring_gl_account(const Field& field) {
  const bool is_real = validate_gl_account(gl_accounts_, field.value, "*MEMO acct not allowed");
  // Must follow the validation, which may put a refusal text in place of the name.
  show_recurring_name_beside_field(field, gl_accounts_->name);
  return is_real;
}

void RecurringPayment::show_recurring_name_beside_field(const Field& field, std::string_view name) {
  // The row comes from the field, so a name moves with its field. Column 57 is clear of the labels
  // "(Debit)" and "(Credit)", which end by column 54.
  terminal_.print({field.row, NAME_COLUMN}, fit(name, NAME_WIDTH));
}

void RecurringPayment::clear_recurring_name_areas() {
  // An empty name is fitted to the full width and so wipes the old one.
  show_recurring_name_beside_field(form_.field(payment_.vendor_code), "");
  show_recurring_name_beside_field(form_.field(payment_.expense_account), "");
  show_recurring_name_beside_field(form_.field(payment_.payables_account), "");
}

}  // namespace zemlo
