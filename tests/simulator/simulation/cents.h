#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/text.h"

namespace zemlo {

// The simulator counts in whole cents, so that it shares no rounding with the programs.
using Cents = long long;

inline Cents cents_in(std::string_view amount) {
  constexpr double BEYOND_ANY_FIELD = 1e12;
  return std::llround(std::clamp(numeric_value(amount), -BEYOND_ANY_FIELD, BEYOND_ANY_FIELD) * 100);
}

inline std::string amount_of(Cents cents) {
  const Cents size = std::abs(cents);
  return concat(cents < 0 ? "-" : "", std::to_string(size / 100), ".",
                two_digits(static_cast<int>(size % 100)));
}

}  // namespace zemlo
