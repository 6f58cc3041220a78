// The accounts of an invoice, and the rule that its debits add up to its amount.
#include <algorithm>
#include <cmath>

#include "engine/amounts.h"
#include "engine/painting.h"
#include "platform/print_picture.h"
#include "programs/invoice/invoice_entry.h"

namespace zemlo {
namespace {

// The two lines under the debits. The second reaches to the edge of the screen.
constexpr Position DIFFERENCE_LINE{15, 43};
// From column 43 this ends in column 79, one short of the account line.
constexpr int DIFFERENCE_WIDTH = 37;
constexpr Position ACCOUNT_LINE{16, 43};
constexpr int ACCOUNT_LINE_WIDTH = 38;
// The balance message stands out up to the last column but one.
constexpr int BALANCE_MESSAGE_WIDTH = 37;

}  // namespace

// Only a blank first debit is filled. With an amount of 100.00 it becomes 100.00; if the amount is
// then changed to 120.00, the debit stays at 100.00 and the balance check refuses the invoice
// until the debits are corrected.
void InvoiceEntry::default_first_debit_amount() {
  Text<11>& first_amount = invoice_.debits.front().amount;
  if (!first_amount.is_blank()) return;
  first_amount = invoice_.amount;
  redisplay(state_, first_amount);
}

HookStatus InvoiceEntry::check_credit_account() {
  if (invoice_.credit_account.is_blank()) return HOOK_GO_ON;
  // Opened before the lookup, so the lines are open even when the account is then refused.
  if (kind_.credit_account_opens_debits) open_first_debit_line();
  return refuse_unless(look_up_gl_account(invoice_.credit_account));
}

void InvoiceEntry::open_first_debit_line() {
  form_.unprotect(invoice_.debits.front());
  form_.unprotect(invoice_.debits.at(1).account);
}

HookStatus InvoiceEntry::check_debit_line(const AcceptedField& entry) {
  for (std::size_t index = 0; index < invoice_.debits.size(); ++index) {
    DebitLine& line = invoice_.debits.at(index);
    if (entry.is(line.account)) return check_debit_account(index);
    if (entry.is(line.amount)) {
      // Shown before the verdict, so the difference is up to date even when an amount without an
      // account is refused.
      show_debit_difference();
      return refuse_unless(line.amount.is_blank() || !line.account.is_blank());
    }
  }
  return HOOK_GO_ON;
}

// Each account opens its amount and the next line, so the clerk never walks through empty lines.
HookStatus InvoiceEntry::check_debit_account(std::size_t index) {
  DebitLine& line = invoice_.debits.at(index);
  if (line.account.is_blank()) {
    protect_debit_lines_after_blank(index);
    return HOOK_GO_ON;
  }
  if (!look_up_gl_account(line.account)) return HOOK_REFUSE;
  set_debit_pair_access(index);
  return HOOK_GO_ON;
}

void InvoiceEntry::set_debit_pair_access(std::size_t index) {
  form_.unprotect(invoice_.debits.at(index).amount);
  // The last line has no successor to open.
  if (index + 1 < invoice_.debits.size()) form_.unprotect(invoice_.debits.at(index + 1));
}

void InvoiceEntry::protect_debit_lines_after_blank(std::size_t index) {
  Text<11>& amount = invoice_.debits.at(index).amount;
  // Cleared before it is protected, since a leftover amount would still count in the debit total
  // where the clerk could no longer reach it.
  amount.clear();
  redisplay(state_, amount);
  form_.protect(amount);
  for (DebitLine& later : std::span(invoice_.debits).subspan(index + 1)) {
    if (later.account.is_blank()) form_.protect(later);
  }
}

bool InvoiceEntry::look_up_gl_account(std::string_view account) {
  const bool found = gl_accounts_.get_equal(account);
  terminal_.print(ACCOUNT_LINE,
                  fit(concat(account, " = ", gl_accounts_->name), ACCOUNT_LINE_WIDTH));
  return found;
}

bool InvoiceEntry::is_account_field(const Field& field) const {
  // invoice_ is a reference, so its lines can be passed as non-const even from this const method.
  const auto is_account_of = [&](DebitLine& line) { return field.is(line.account); };
  return field.is(invoice_.credit_account) || std::ranges::any_of(invoice_.debits, is_account_of);
}

double InvoiceEntry::sum_debit_amounts() const {
  double debit_total = 0;
  for (const DebitLine& line : invoice_.debits) debit_total += line.amount.number();
  return debit_total;
}

void InvoiceEntry::show_debit_difference() {
  if (form_.current_page != 0) return;
  const double debit_total = sum_debit_amounts();
  // The picture is exactly DIFFERENCE_WIDTH long: 5 + 11 + 2 + 8 + 11 = 37. An amount of 100.00
  // with debits of 60.00 gives a difference of 40.00; debits above the amount make it negative.
  const std::string line = print_picture("Diff=########.##  Debits =########.##",
                                         {invoice_.amount.number() - debit_total, debit_total});
  terminal_.print(DIFFERENCE_LINE, fit(line, DIFFERENCE_WIDTH));
}

HookStatus InvoiceEntry::check_debits_equal_credits() {
  if (form_.current_page == 0) terminal_.blank(DIFFERENCE_LINE, DIFFERENCE_WIDTH);
  // Sums of cents in binary floating point are not exact, as 0.1 + 0.2 differs from 0.3, so
  // equality is tested within a tolerance.
  if (std::abs(sum_debit_amounts() - invoice_.amount.number()) < BALANCE_TOLERANCE) {
    return HOOK_GO_ON;
  }
  report_unbalanced_debits();
  state_.entry.start_field = form_.field(invoice_.debits.front().amount).number;
  return HOOK_REFUSE;
}

void InvoiceEntry::report_unbalanced_debits() {
  terminal_.beep();
  // Blanks all 38 columns first, because the coloured message covers only 37 and would leave an
  // old character in the last.
  terminal_.blank(ACCOUNT_LINE, ACCOUNT_LINE_WIDTH);
  terminal_.print(ACCOUNT_LINE, fit("DEBITS DON'T EQUAL CREDITS", BALANCE_MESSAGE_WIDTH),
                  ERROR_COLORS);
}

// Does not look at the current page; clear_invoice_messages has made sure that it is the first.
void InvoiceEntry::clear_debit_messages() {
  terminal_.blank(DIFFERENCE_LINE, DIFFERENCE_WIDTH);
  terminal_.blank(ACCOUNT_LINE, ACCOUNT_LINE_WIDTH);
}

}  // namespace zemlo
