// A month of a two-digit year, in the two orders that records hold it in.
#pragma once

#include "platform/text.h"

namespace zemlo {

struct MonthYear {
  Text<2> month;
  Text<2> year;

  // In this form periods of one century compare as texts.
  std::string yymm() const { return concat(year, month); }
};

struct YearMonth {
  Text<2> year;
  Text<2> month;

  std::string yymm() const { return concat(year, month); }
};

}  // namespace zemlo
