#include "programs/invoice/calendar.h"

#include <algorithm>

#include "runtime/field_checks.h"

namespace zemlo {
namespace {

constexpr int MONTHS_IN_YEAR = 12;
constexpr int DAYS_IN_CENTURY = 36525;

// Stored bytes may be anything.
int value_of(const Text<2>& part) { return std::clamp(integer_value(part), 0, 99); }

Text<2> part_of(int number) { return Text<2>(two_digits(number)); }

}  // namespace

Date add_days_to_date(const Date& date, int days) {
  int month = value_of(date.month);
  int year = value_of(date.year);
  if (month < 1 || month > MONTHS_IN_YEAR) return date;

  // The calendar repeats with the century, so going back is going forward by the rest of one.
  int day = value_of(date.day) + (days % DAYS_IN_CENTURY + DAYS_IN_CENTURY) % DAYS_IN_CENTURY;
  while (day > days_in_month(month, year)) {
    day -= days_in_month(month, year);
    year += month / MONTHS_IN_YEAR;
    month = month % MONTHS_IN_YEAR + 1;
  }
  return {part_of(month), part_of(day), part_of(year)};
}

MonthYear compute_next_period(const MonthYear& period) {
  const int months = value_of(period.year) * MONTHS_IN_YEAR + value_of(period.month);
  return {part_of(months % MONTHS_IN_YEAR + 1), part_of(months / MONTHS_IN_YEAR)};
}

}  // namespace zemlo
