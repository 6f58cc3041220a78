/*
 * Lays out the check form: a picture of the page with its labels and blanks, and the fields that
 * lie on those blanks. Every field is bound to a part of check_, so the rules elsewhere can find
 * it by that part. The picture and the row and column numbers are written separately and must be
 * changed together.
 */
#include "programs/payments/manual_check.h"
#include "programs/payments/real_account.h"

namespace zemlo {
namespace {

// The text begins with an empty line, which stands for row 2: the vendor code is on its fourth
// line and so on row 5. Columns count from 1.
constexpr std::string_view PAGE = R"(


  Vendor code   ____                       Check amount       ___________
  Vendor name   _________________________  Credit GL account  _______
  Check no.     _______                    Disc. GL account   _______
  Check date    __-__-__



Invoice no.   Amount     Disc. taken     Invoice no.  Amount      Disc. taken

__________  ___________  ___________     __________  ___________  ___________
__________  ___________  ___________     __________  ___________  ___________
__________  ___________  ___________     __________  ___________  ___________
__________  ___________  ___________     __________  ___________  ___________
__________  ___________  ___________     __________  ___________  ___________
__________  ___________  ___________     __________  ___________  ___________
__________  ___________  ___________     __________  ___________  ___________
)";

constexpr int FIRST_LINE_ROW = 14;
// Must match the blanks in PAGE: seven lines at the left, then seven at the right.
constexpr int LINES_IN_A_COLUMN = 7;

// Both bounds are 11 characters long, as wide as the blank. A line may be negative, so that a
// credit can lower what the check pays, though the check's own amount starts at 0.
FieldDefinition line_amount(std::string_view name, FieldValue value, Position at) {
  return amount_field({.name = name,
                       .value = value,
                       .row = at.row,
                       .column = at.column,
                       .minimum = "-9999999.99",
                       .maximum = "99999999.99"});
}

void add_line(FormDefinition& form, ManualCheckRecord& check, int line) {
  const Position at{FIRST_LINE_ROW + line % LINES_IN_A_COLUMN, line < LINES_IN_A_COLUMN ? 1 : 42};
  // clang-format off
  form.add({
      {.name = "invoice_number", .value = check.lines[line].invoice_number, .row = at.row,
       .column = at.column, .upper_case = true},
      line_amount("amount_paid", check.lines[line].amount, at.right(12)),
      line_amount("discount_taken", check.discounts[line], at.right(25)),
  });
  // clang-format on
}

}  // namespace

// The line amounts and the discount account are not marked as required here, since that depends on
// what is typed: set_line_in_use requires an amount once its line has an invoice, and
// verify_discount_account asks for the account once there is a discount.
FormDefinition ManualCheck::form_definition() {
  FormDefinition form{.title = "Manual Check Record", .main_file = &checks_};
  form.add_page(PAGE);
  // clang-format off
  form.add({
      {.name = "vendor_code", .value = check_.vendor_code, .row = 5, .column = 17,
       .required = true, .upper_case = true},
      {.name = "vendor_name", .value = check_.vendor_name, .row = 6, .column = 17,
       .required = true},
      digits_field({.name = "check_number", .value = check_.check_number, .row = 7, .column = 17,
                    .required = true, .minimum = "1", .maximum = "9999999"}),
  });
  form.add_date(check_.date, {.name = "check_date", .row = 8, .column = 17, .required = true,
                              .this_month = true});
  form.add({
      amount_field({.name = "check_amount", .value = check_.amount, .row = 5, .column = 63,
                    .required = true, .minimum = "0", .maximum = "99999999.99"}),
      ledger_account_field({.name = "credit_account", .value = check_.credit_account, .row = 6,
                            .column = 63, .required = true}),
      ledger_account_field({.name = "discount_account", .value = check_.discount_account, .row = 7,
                            .column = 63}),
  });
  // clang-format on
  for (int line = 0; line < std::ssize(check_.lines); ++line) add_line(form, check_, line);
  return form;
}

}  // namespace zemlo
