/*
 * Turns doubles into plain decimal text and stores amounts in fields. fn_number_text writes up to
 * 16 significant digits without an exponent, and fn_format_amount builds on it for two decimals.
 * The store_amount that takes a double formats it and leaves the checks of characters and width to
 * the one that takes text.
 */
#include "engine/amounts.h"

#include <array>
#include <charconv>
#include <cmath>

namespace zemlo {
namespace {

constexpr int SIGNIFICANT_DIGITS = 16;

std::string fn_amount_integer_part(double magnitude) {
  // HALF_CENT is added here as in fn_amount_cents, so that a carry out of the cents reaches the
  // whole part.
  return fn_number_text(std::floor(magnitude + HALF_CENT));
}

// The hundred that is added in front keeps the leading zero of five cents.
std::string fn_amount_cents(double magnitude) {
  const double hundred_and_cents =
      (1 + magnitude + HALF_CENT - std::floor(magnitude + HALF_CENT)) * 100;
  return pad_left(fn_number_text(hundred_and_cents), 3, '0').substr(1, 2);
}

}  // namespace

std::string fn_number_text(double number) {
  if (number == 0 || !std::isfinite(number)) return "0";
  std::array<char, 32> buffer{};
  const char* end = std::to_chars(buffer.begin(), buffer.end(), std::abs(number),
                                  std::chars_format::scientific, SIGNIFICANT_DIGITS - 1)
                        .ptr;
  const std::string_view scientific(buffer.data(), end);
  const std::size_t exponent = scientific.find('e');
  std::string digits(scientific.substr(0, exponent));
  std::erase(digits, '.');

  // 1234.5 comes as 1.2345e+03, which makes 4 whole digits. 0.05 comes as 5e-02, which makes -1:
  // one zero goes in front, and the result is .05.
  const int whole_digits = integer_value(scientific.substr(exponent + 1)) + 1;
  if (whole_digits < 0) digits.insert(0, -whole_digits, '0');
  if (whole_digits > length_of(digits)) digits.resize(whole_digits, '0');
  digits.insert(std::max(whole_digits, 0), 1, '.');
  // The point is in place by now, so 100 keeps its own zeros and loses those behind the point.
  digits.resize(digits.find_last_not_of('0') + 1);
  if (digits.ends_with('.')) digits.pop_back();
  return concat(number < 0 ? "-" : "", digits);
}

std::string fn_format_amount(double amount) {
  const double magnitude = std::abs(amount);
  return concat(amount < 0 ? "-" : "", fn_amount_integer_part(magnitude), ".",
                fn_amount_cents(magnitude));
}

bool store_amount(FieldValue field, double amount) {
  // Infinity and NaN would otherwise be formatted as 0.00.
  return std::isfinite(amount) && store_amount(field, fn_format_amount(amount));
}

bool store_amount(FieldValue field, std::string_view amount_text) {
  std::string_view amount = trim(amount_text);
  if (amount.find_first_not_of("-.0123456789") != std::string_view::npos) return false;
  // A small negative amount can round to -0.00, which is stored as 0.00.
  if (amount.starts_with('-') && numeric_value(amount) == 0) amount.remove_prefix(1);
  if (length_of(amount) > field.width()) return false;
  field.store_right(amount);
  return true;
}

}  // namespace zemlo
