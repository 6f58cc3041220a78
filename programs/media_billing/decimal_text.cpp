/*
 * Does decimal arithmetic on text by reading each operand as a whole number with a count of
 * implied decimals. compute_decimal_text aligns the two numbers, calculates, rounds and writes the
 * result back, and percent_of and amount_less are built on it. A step that leaves the 64-bit range
 * yields an empty Whole, which the later steps pass along until it becomes OVERFLOW_TEXT.
 */
#include "programs/media_billing/decimal_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/text.h"

namespace zemlo {
namespace {

constexpr int CENTS = 2;
constexpr int PERCENT_PLACES = 2;
// The smallest number of seventeen digits; results must stay nearer to zero than this. Implied
// decimals count too: an amount with two times a fraction with four leaves ten digits before the
// point.
constexpr std::int64_t SEVENTEEN_DIGITS = 10'000'000'000'000'000;

// Nothing stands for a number that is too large to work with.
using Whole = std::optional<std::int64_t>;

// "-12.50" has the digits "-1250" and two decimals.
struct Operand {
  explicit Operand(std::string_view text) : digits(trim(text)) {
    const std::size_t point = digits.find('.');
    if (point == std::string::npos) return;
    digits.erase(point, 1);
    decimals = length_of(digits) - static_cast<int>(point);
  }

  std::string digits;
  int decimals = 0;
};

// Reads as far as there are digits, after appending `zeros` of them.
Whole whole_number(std::string digits, int zeros) {
  digits.append(zeros, '0');
  std::int64_t number = 0;
  const std::errc error = std::from_chars(digits.data(), digits.data() + digits.size(), number).ec;
  // Text without digits leaves `number` at 0, which is how a blank operand counts as 0.
  return error == std::errc::result_out_of_range ? Whole() : number;
}

Whole calculate(Whole left, Whole right, DecimalOperation operation) {
  if (!left || !right) return std::nullopt;
  std::int64_t result = 0;
  bool overflow = false;
  switch (operation) {
    case DECIMAL_MULTIPLY: overflow = __builtin_mul_overflow(*left, *right, &result); break;
    case DECIMAL_ADD: overflow = __builtin_add_overflow(*left, *right, &result); break;
    case DECIMAL_SUBTRACT: overflow = __builtin_sub_overflow(*left, *right, &result); break;
  }
  return overflow ? Whole() : result;
}

// Adds half a unit of the last digit that is kept, away from zero.
Whole round_for_dropping(Whole number, int dropped_digits) {
  if (!number || dropped_digits <= 0) return number;
  // Dropping two digits adds 50: 15375, which stands for 1.5375, becomes 15425 and is written as
  // 1.54.
  const Whole half_unit = whole_number("5", dropped_digits - 1);
  return calculate(number, half_unit, *number < 0 ? DECIMAL_SUBTRACT : DECIMAL_ADD);
}

std::string write_decimal(std::int64_t number, int implied_decimals, int decimals) {
  // One digit more than the implied decimals keeps a zero before the point: 5 with two decimals is
  // padded to 005 and written 0.05.
  const std::string digits = pad_left(std::to_string(std::abs(number)), implied_decimals + 1, '0');
  const std::size_t point = digits.size() - implied_decimals;
  std::string fraction = digits.substr(point);
  fraction.resize(decimals, '0');
  return concat(number < 0 ? "-" : "", digits.substr(0, point), decimals > 0 ? "." : "", fraction);
}

}  // namespace

std::string compute_decimal_text(std::string_view left, std::string_view right,
                                 DecimalOperation operation, int decimals) {
  const Operand x(left);
  const Operand y(right);
  const bool is_product = operation == DECIMAL_MULTIPLY;
  const int implied = is_product ? x.decimals + y.decimals : std::max(x.decimals, y.decimals);
  const auto aligned = [&](const Operand& operand) {
    // A product needs no alignment, as its decimals add up. For 12.5 less 0.25 the operands are
    // read as 1250 and 25, which gives 1225, or 12.25.
    return whole_number(operand.digits, is_product ? 0 : implied - operand.decimals);
  };

  const Whole result =
      round_for_dropping(calculate(aligned(x), aligned(y), operation), implied - decimals);
  if (!result || *result >= SEVENTEEN_DIGITS || *result <= -SEVENTEEN_DIGITS) {
    return std::string(OVERFLOW_TEXT);
  }
  return write_decimal(*result, implied, decimals);
}

std::string shift_decimal_point_left(std::string_view number, int places) {
  std::string magnitude(number);
  std::erase(magnitude, ' ');
  // The sign comes off before the padding, which would otherwise put zeros in front of it, and
  // goes back on at the end. 5 by two places becomes .05.
  magnitude.erase(0, magnitude.find_first_not_of('-'));

  const Operand operand(magnitude);
  const int decimals = operand.decimals + places;
  const std::string digits = pad_left(operand.digits, decimals, '0');
  const std::size_t point = digits.size() - decimals;
  return concat(numeric_value(number) < 0 ? "-" : "", digits.substr(0, point), ".",
                digits.substr(point));
}

std::string percent_of(std::string_view amount, std::string_view percent) {
  return compute_decimal_text(amount, shift_decimal_point_left(percent, PERCENT_PLACES),
                              DECIMAL_MULTIPLY, CENTS);
}

std::string amount_less(std::string_view amount, std::string_view deduction) {
  return compute_decimal_text(amount, deduction, DECIMAL_SUBTRACT, CENTS);
}

}  // namespace zemlo
