// Counting in days and months. Years have two digits: 99 is followed by 00, a leap year.
#pragma once

#include "engine/date_parts.h"
#include "records/periods.h"

namespace zemlo {

// Every part comes back in its two characters, a single digit after `filler` ("05" or " 5"). A date
// whose month does not exist comes back as it is.
Date add_days_to_date(const Date& date, int days, char filler = '0');

MonthYear compute_next_period(const MonthYear& period);

}  // namespace zemlo
