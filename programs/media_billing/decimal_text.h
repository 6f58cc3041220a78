// Money arithmetic on the texts of a form. It works on whole numbers, so no cent depends on how
// floating point rounds.
#pragma once

#include <string>
#include <string_view>

namespace zemlo {

enum DecimalOperation { DECIMAL_MULTIPLY = 1, DECIMAL_ADD, DECIMAL_SUBTRACT };

constexpr std::string_view OVERFLOW_TEXT = "OVERFLOW";

// Exactly `decimals` decimals, rounded half away from zero, without blanks: "-0.13". A blank
// operand is 0. OVERFLOW_TEXT when the unrounded result has more than 16 digits.
std::string compute_decimal_text(std::string_view left, std::string_view right,
                                 DecimalOperation operation, int decimals);

// Divides by a power of ten and keeps every digit: "15.00" by two places is ".1500".
std::string shift_decimal_point_left(std::string_view number, int places);

// Both to the cent.
std::string percent_of(std::string_view amount, std::string_view percent);
std::string amount_less(std::string_view amount, std::string_view deduction);

}  // namespace zemlo
