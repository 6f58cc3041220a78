// Dates, amounts and texts.
#include "tests/simulator/simulation/entries.h"

#include <array>

#include "records/manual_check.h"
#include "records/unposted_invoice.h"
#include "tests/support/installation.h"

namespace zemlo {
namespace {

constexpr std::array TEXTS{"Spring catalog", "Proofs @FC", "@RU", "Half page", "Rent", "X"};

}  // namespace

// A name that stands for a code never falls through to the type: if no record fits, the empty text
// itself is the entry.
std::string Entries::for_field(const Field& field) {
  if (field.name == line_amount_name()) return line_amount(field);
  const std::optional<std::string> code = code_on_file(field.name);
  return code ? std::string(trim(*code)) : by_type(field);
}

bool Entries::helps_to_balance(const Field& field) const {
  const std::string_view opens_line =
      keeps<ManualCheckRecord>() ? "invoice_number" : "debit_account";
  // The field that opens a line counts only while it is blank, but the amount counts even when
  // filled, since it can still be corrected.
  const bool is_on_line =
      field.name == line_amount_name() || (field.name == opens_line && field.value.is_blank());
  // The sum comes last because it reads the record buffer as a check or an invoice, which makes
  // sense only on forms with such lines.
  return is_on_line && undistributed() != 0;
}

std::string Entries::by_type(const Field& field) {
  // A list of allowed values takes precedence over the field's type and name.
  if (!field.allowed.empty()) return dice_.one_of(expand_allowed_values(field));
  if (field.type == FIELD_MONTH || field.name == "period_month") {
    // Four draws in seven give the test month. Nothing wraps round, so nine months after May is
    // typed as 14, a month that the program has to refuse or survive.
    return std::to_string(TEST_TIME.month + dice_.one_of({0, 0, 0, 0, 1, -1, 9}));
  }
  if (field.type == FIELD_YEAR || field.name == "period_year") {
    return two_digits(TEST_TIME.year + dice_.one_of({0, 0, 0, 0, 0, 0, 0, 1, -1, 73}));
  }
  if (field.type == FIELD_DAY) return std::to_string(dice_.between(1, 31));
  if (field.type == FIELD_NUMBER) return field.decimals == 0 ? new_code("", 28) : amount(field);
  if (field.upper_case) return new_code("", 99);
  return std::string(dice_.one_of(TEXTS)).substr(0, field.length());
}

std::string Entries::amount(const Field& field) {
  // The explicit string gives the three choices one type, without which the template could not
  // deduce it.
  if (dice_.percent(6)) return dice_.one_of({field.minimum, field.maximum, std::string("0")});
  if (field.name.ends_with("percent")) return dice_.one_of({"0", "2", "15", "17.65"});
  if (dice_.percent(5)) return amount_of(-dice_.between(1, 9'999));
  return dice_.percent(50) ? new_code("", 900) : amount_of(dice_.between(1, 99'999));
}

// Mostly all that is left, so that the record balances; at times a part, to open another line.
std::string Entries::line_amount(const Field& field) {
  // The field's present value is already subtracted in undistributed(), so it is added back. With
  // 100.00 to distribute, 60.00 on another line and 10.00 here, 30.00 is undistributed and 40.00
  // is left for this field; a third of that is 13.33.
  const Cents left = undistributed() + cents_in(field.value);
  return amount_of(dice_.percent(80) ? left : left / 3);
}

// Drawn from few, so that two clerks often mean the same record.
std::string Entries::new_code(std::string_view prefix, int highest) {
  return concat(prefix, std::to_string(dice_.between(1, highest)));
}

// Takes the first match in the order of the form's fields; a form without such a field gives the
// same empty text as a blank one.
std::string_view Entries::typed(std::string_view name_start) const {
  for (const Field& field : form_.fields) {
    if (field.name.starts_with(name_start)) return trim_right(field.value);
  }
  return "";
}

std::string_view Entries::line_amount_name() const {
  return keeps<ManualCheckRecord>() ? "amount_paid" : "debit_amount";
}

// The total comes from the main file's record buffer, but the lines come from the form's fields.
// Any main file other than the manual checks is read as unposted invoices. The result is negative
// when the lines exceed the total.
Cents Entries::undistributed() const {
  const std::string_view image = form_.main_file->record_buffer();
  Cents left =
      cents_in(keeps<ManualCheckRecord>() ? record_from<ManualCheckRecord>(image).amount
                                          : record_from<UnpostedInvoiceRecord>(image).amount);
  for (const Field& field : form_.fields) {
    if (field.name == line_amount_name()) left -= cents_in(field.value);
  }
  return left;
}

}  // namespace zemlo
