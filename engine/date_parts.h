// Dates and times as records hold them: two characters to a part.
#pragma once

#include "platform/clock.h"
#include "platform/text.h"

namespace zemlo {

struct Date {
  Text<2> month;
  Text<2> day;
  Text<2> year;

  // In this form dates of one century compare as texts.
  std::string yymmdd() const { return concat(year, month, day); }
};

struct YearFirstDate {
  Text<2> year;
  Text<2> month;
  Text<2> day;

  std::string yymmdd() const { return concat(year, month, day); }
};

struct Time {
  Text<2> hour;
  Text<2> minute;
};

// When a record was last added or changed.
struct Stamp {
  Date date;
  Time time;
};

inline Stamp stamp_of(const LocalTime& now) {
  const auto part = [](int number) { return Text<2>(two_digits(number)); };
  return {{part(now.month), part(now.day), part(now.year)}, {part(now.hour), part(now.minute)}};
}

}  // namespace zemlo
