#include "programs/invoice/calendar.h"

#include <algorithm>

#include "runtime/field_checks.h"

namespace zemlo {
namespace {

constexpr int MONTHS_IN_YEAR = 12;
constexpr int DAYS_IN_CENTURY = 36525;

// Stored bytes may be anything.
int value_of(const Text<2>& part) { return std::clamp(integer_value(part), 0, 99); }

Text<2> part_of(int number, char filler = '0') {
  return Text<2>(pad_left(std::to_string(number % 100), 2, filler));
}

}  // namespace

Date add_days_to_date(const Date& date, int days, char filler) {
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
  return {part_of(month, filler), part_of(day, filler), part_of(year, filler)};
}

MonthYear compute_next_period(const MonthYear& period) {
  const int months = value_of(period.year) * MONTHS_IN_YEAR + value_of(period.month);
  return {part_of(months % MONTHS_IN_YEAR + 1), part_of(months / MONTHS_IN_YEAR)};
}

}  // namespace zemlo
