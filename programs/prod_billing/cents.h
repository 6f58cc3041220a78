#pragma once

#include <cmath>

namespace zemlo {

// Rids a sum of amounts of what binary fractions add to it, so that it can be compared and shown.
// Adding zero turns a negative zero into a plain one.
inline double whole_cents(double amount) { return std::round(amount * 100) / 100 + 0.0; }

}  // namespace zemlo
