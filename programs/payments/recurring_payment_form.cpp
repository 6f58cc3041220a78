/*
 * Lays out the recurring payment form as a picture of the page and the fields that lie on its
 * blanks, each bound to a part of payment_. The period and the month flags are added by helpers,
 * because they repeat one pattern. Defaults make a new payment run from the current month, in
 * every month, until the clerk says otherwise. A blank moved in the picture needs its row or
 * column changed in the code as well.
 */
#include "programs/payments/real_account.h"
#include "programs/payments/recurring_payment.h"

namespace zemlo {
namespace {

// The empty line at the start stands for row 2, so the date blank is on row 3 and the vendor code
// on row 6.
constexpr std::string_view PAGE = R"(
                                                                      __-__-__
                                                                         __:__

                Vendor code          ____
                Invoice no.          _______
                Description          __________________

                Payment amount       ___________

                Expense GL acct. no. _______  (Debit)
                A/P GL acct. no.     _______  (Credit)

                Payment starts       __-__
                Payment ends         __-__

                                Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec
                Pay in months:   _   _   _   _   _   _   _   _   _   _   _   _

                Due on day           __
                Current period?      _
)";

// The blanks from the vendor code down to the flag for the current period start here, apart from
// the row of months.
constexpr int COLUMN = 38;

// Adds a month and a year under one name. The year starts three columns after the month, past its
// two digits and the dash: columns 38 and 41. Only the range of each part is set here; whether the
// end comes after the start is not compared.
void add_period(FormDefinition& form, std::string_view name, MonthYear& period, int row,
                const MonthYear& at_first) {
  // clang-format off
  form.add({
      digits_field({.name = name, .value = period.month, .type = FIELD_MONTH, .row = row,
                    .column = COLUMN, .required = true, .default_value = at_first.month.str(),
                    .minimum = "1", .maximum = "12"}),
      digits_field({.name = name, .value = period.year, .row = row, .column = COLUMN + 3,
                    .required = true, .default_value = at_first.year.str(),
                    .minimum = "00", .maximum = "99"}),
  });
  // clang-format on
}

// A required flag that starts as "Y", so the clerk types only the exceptions.
FieldDefinition yes_at_first(std::string_view name, FieldValue value, Position at) {
  return yes_or_no_field({.name = name,
                          .value = value,
                          .row = at.row,
                          .column = at.column,
                          .required = true,
                          .default_value = "Y"});
}

}  // namespace

FormDefinition RecurringPayment::form_definition() {
  FormDefinition form{.title = "RECURRING PAYMENT RECORD", .main_file = &payments_};
  form.add_page(PAGE);
  // clang-format off
  form.add({
      {.name = "vendor_code", .value = payment_.vendor_code, .row = 6, .column = COLUMN,
       .required = true, .upper_case = true},
      {.name = "invoice_number", .value = payment_.invoice_number, .row = 7, .column = COLUMN,
       .required = true, .upper_case = true},
      {.name = "description", .value = payment_.description_text, .row = 8, .column = COLUMN,
       .required = true},
      amount_field({.name = "amount", .value = payment_.amount, .row = 10, .column = COLUMN,
                    .required = true, .minimum = "0", .maximum = "99999999.99"}),
      ledger_account_field({.name = "expense_account", .value = payment_.expense_account,
                            .row = 12, .column = COLUMN, .required = true}),
      ledger_account_field({.name = "payables_account", .value = payment_.payables_account,
                            .row = 13, .column = COLUMN, .required = true}),
  });
  // A new payment starts in the current month, taken from the engine's date.
  add_period(form, "starts", payment_.starts, 15, {state_.today.month, state_.today.year});
  // December of 99 is the latest month that the two fields can hold, so by default a payment has
  // no nearer end.
  add_period(form, "ends", payment_.ends, 16, {"12", "99"});
  for (int month = 0; month < std::ssize(payment_.pay_in_month); ++month) {
    // The flags stand four columns apart under the month names: index 0 is January at column 34,
    // and index 11 is December at 34 + 44 = 78.
    form.add(yes_at_first("pay_in_month", payment_.pay_in_month[month], {19, 34 + 4 * month}));
  }
  // The due day may be up to 31 whichever months are chosen, as it is not compared with the length
  // of a month.
  form.add({
      digits_field({.name = "due_day", .value = payment_.due_day, .row = 21, .column = COLUMN,
                    .required = true, .minimum = "01", .maximum = "31"}),
      yes_at_first("current_period", payment_.current_period, {22, COLUMN}),
  });
  // clang-format on
  form.add_stamp(payment_.changed.date, {3, 71}, payment_.changed.time, {4, 74});
  // The date and time of the last change, just added, go to the two blanks at the top right of the
  // page.
  return form;
}

}  // namespace zemlo
