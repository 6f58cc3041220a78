#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace zemlo {

// Stored amounts were computed with these limits in single precision, so they stay in it.
constexpr double HALF_CENT = 0.005F;
constexpr double BALANCE_TOLERANCE = 0.001F;

// At most 16 significant digits, no exponent, no needless zeros: 0.5 gives ".5".
std::string fn_number_text(double number);

// Two decimals and no padding. An exact half cent goes to the lower cent, and a negative number
// keeps its sign even when it rounds to nothing.
std::string fn_format_amount(double amount);

// The one way to put a computed amount into a record: right-justified, and never as "-0.00". An
// amount that is too wide, or a text that is no amount, is not stored at all; the caller refuses
// the field that led to it.
[[nodiscard]] bool store_amount(FieldValue field, double amount);
[[nodiscard]] bool store_amount(FieldValue field, std::string_view amount_text);

}  // namespace zemlo
