/*
 * Checks the adding of days to a date and the step from one period to the next, on dates written
 * as month, day and two-digit year. Within 2000 to 2099 the standard library's calendar supplies
 * the expected sums; fixed examples cover the change of century, the filler and months that do not
 * exist.
 */
#include "programs/invoice/calendar.h"

#include <gtest/gtest.h>

#include <chrono>

namespace zemlo {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year;

std::string mmddyy(sys_days day) {
  const std::chrono::year_month_day date{day};
  return concat(two_digits(static_cast<int>(unsigned{date.month()})),
                two_digits(static_cast<int>(unsigned{date.day()})), two_digits(int{date.year()}));
}

std::string added(std::string_view date, int count) {
  return std::string(image_of(add_days_to_date(record_from<Date>(date), count)));
}

TEST(CalendarTest, AgreesWithTheStandardCalendarOnEveryDayOfTheCentury) {
  const sys_days first = year{2000} / 1 / 1;
  const sys_days last = year{2099} / 12 / 31;
  for (const int count : {0, 1, 30, 59, 999}) {
    // Stops early enough for the sum to stay in the century: with 999 days the last start is 6
    // April 2097.
    for (sys_days day = first; day + days{count} <= last; day += days{1}) {
      ASSERT_EQ(added(mmddyy(day), count), mmddyy(day + days{count}))
          << mmddyy(day) << " + " << count;
    }
  }
}

TEST(CalendarTest, CrossesTheCenturyInBothDirections) {
  EXPECT_EQ(added("122599", 10), "010400");
  // Year 00 counts as a leap year: 31 days of January and 29 of February make up the 60.
  EXPECT_EQ(added("123199", 60), "022900");
  EXPECT_EQ(added("010300", -5), "122999");
}

TEST(CalendarTest, PutsTheFillerItIsGivenBeforeASingleDigit) {
  // The filler goes before month, day and year alike: 28 December 99 plus 5 days is 2 January 00,
  // printed as " 1 2 0".
  for (const auto& [date, count, filler, sum] : {std::tuple{"031026", 30, ' ', " 4 926"},
                                                 {"100526", 30, ' ', "11 426"},
                                                 {"112505", 10, ' ', "12 5 5"},
                                                 {"122899", 5, ' ', " 1 2 0"},
                                                 {"092026", 10, ' ', " 93026"},
                                                 {"031026", 30, '0', "040926"}}) {
    EXPECT_EQ(image_of(add_days_to_date(record_from<Date>(date), count, filler)), sum)
        << date << " + " << count;
  }
}

TEST(CalendarTest, LeavesADateWithoutAMonthAlone) {
  // Blank, 13, -1 and letters in place of the month: the date comes back unchanged, without an
  // error.
  for (const char* date : {"      ", "131526", "-11526", "xxxxxx"}) {
    EXPECT_EQ(added(date, 30), date);
  }
}

TEST(CalendarTest, TheNextPeriodCarriesIntoTheNextYear) {
  // A month with a blank in front is read as well, and only December moves the year on, from 99 to
  // 00.
  for (const auto& [period, next] :
       {std::pair{"0589", "0689"}, {" 926", "1026"}, {"1126", "1226"}, {"1299", "0100"}}) {
    EXPECT_EQ(image_of(compute_next_period(record_from<MonthYear>(period))), next);
  }
}

}  // namespace
}  // namespace zemlo
