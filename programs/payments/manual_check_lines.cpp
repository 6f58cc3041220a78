// The rules of a check's invoice lines.
#include "engine/amounts.h"
#include "engine/painting.h"
#include "platform/print_picture.h"
#include "programs/payments/manual_check.h"

namespace zemlo {
namespace {

// The left part of the row is left to the account name, which validate_check_gl_account prints
// from column 2.
constexpr int TOTALS_COLUMN = 40;

// The blank itself is kept: "A100      " becomes "A100 ". A number that fills its whole field has
// no blank and comes back entire.
std::string_view through_first_blank(std::string_view text) {
  const std::size_t blank = text.find(' ');
  return blank == std::string_view::npos ? text : text.substr(0, blank + 1);
}

}  // namespace

// Only an invoice number or an amount paid has a line: no rule needs that of a discount.
std::optional<std::size_t> ManualCheck::line_of(const Field& field) {
  for (std::size_t line = 0; line < ManualCheckRecord::LINE_COUNT; ++line) {
    // A field belongs to a line when its value lies inside that line's part of the record.
    // Discounts are kept in an array of their own, so they match none.
    if (RecordPart(check_.lines[line]).holds(field)) return line;
  }
  return std::nullopt;
}

bool ManualCheck::check_line_field(const AcceptedField& entry, std::size_t line) {
  if (entry.is(check_.lines[line].invoice_number)) return check_line_invoice(line);
  // The totals only inform the clerk. An amount that goes over the check is still accepted here,
  // and the balance is enforced before the check is stored.
  if (!entry.field.value.is_blank()) show_check_line_totals();
  return true;
}

bool ManualCheck::check_line_invoice(std::size_t line) {
  CheckLine& paid = check_.lines[line];
  const bool is_payable = look_up_check_line_invoice(line);
  // Copied while invoices_ still holds the invoice just found.
  if (is_payable) paid.payables_account = invoices_->credit_account;

  const bool in_use = !paid.invoice_number.is_blank();
  // Set before the result is returned, so the fields follow the number even when it is refused.
  set_line_in_use(line, in_use);
  if (in_use) return is_payable;

  // The lookup is false for a blank number, yet an empty line is valid. Its amounts must go,
  // because line_total adds every line, and a discount left behind would call for a discount
  // account.
  for (const FieldValue amount : {paid.amount.window(), check_.discounts[line].window()}) {
    amount.clear();
    redisplay(state_, amount);
  }
  return true;
}

// True when the line names an invoice that can be paid.
bool ManualCheck::look_up_check_line_invoice(std::size_t line) {
  const std::string_view number = check_.lines[line].invoice_number;
  terminal_.blank_row(NOTICE_ROW);
  if (fn_is_blank(number)) return false;
  // The vendor is part of the key, so an invoice of the same number from another vendor is not
  // found.
  if (!invoices_.get_equal(check_.vendor_code, number)) {
    show_notice(
        concat("Record for A/P invoice ", through_first_blank(number), " not on A/P Master."));
    return false;
  }
  if (invoices_->status == "C") {
    show_warning("Invoice record has been cancelled.");
    return false;
  }
  show_notice(concat(" Invoice Balance ", invoices_->balance, "."));
  check_.current_period_flags[line] = invoices_->current_period;
  check_.payables_types[line] = invoices_->payables_type;
  return true;
}

// A line without an invoice has both its figures closed to typing and no required amount. The
// invoice number stays open, so the line can be taken into use again.
void ManualCheck::set_line_in_use(std::size_t line, bool in_use) {
  form_.set_required(check_.lines[line].amount, in_use);
  form_.set_protected(check_.lines[line].amount, !in_use);
  form_.set_protected(check_.discounts[line], !in_use);
}

// Undoes set_line_in_use for all lines at once; otherwise the settings left by one check would
// apply to the next.
void ManualCheck::reset_check_line_fields() {
  form_.set_required(check_.lines, false);
  form_.unprotect(check_.lines);
  form_.unprotect(check_.discounts);
}

double ManualCheck::line_total() const {
  double total = 0;
  for (const CheckLine& line : check_.lines) total += line.amount.number();
  return total;
}

void ManualCheck::show_check_line_totals() {
  const double total = line_total();
  // A check of 500.00 with lines of 300.00 and 250.00 gives a total of 550.00 and a difference of
  // -50.00, which brings the warning below.
  const double left = check_.amount.number() - total;
  const std::string totals = print_picture("Total =########.##  Diff=########.##", {total, left});
  // An outsize total makes the text longer, and the next one must cover it.
  terminal_.print({TOTALS_ROW, TOTALS_COLUMN}, fit(totals, SCREEN_COLUMNS - TOTALS_COLUMN));
  // Blanked first, so an earlier warning disappears once the amounts fit again.
  terminal_.blank_row(NOTICE_ROW);
  if (left <= -HALF_CENT) show_warning("Amount entered exceeds balance due on invoice.");
}

}  // namespace zemlo
