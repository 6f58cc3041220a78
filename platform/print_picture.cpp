/*
 * Builds a line by walking the picture from left to right. Where a text or number field begins,
 * the next value is taken and formatted to it; otherwise one character is copied. Values are used
 * up from the front, so their order must follow the fields, and a wrong kind, a missing value or
 * one left over ends in the same error.
 */
#include "platform/print_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/run_time_error.h"
#include "platform/text.h"

namespace zemlo {
namespace {

constexpr std::string_view DOLLAR_SIGN = "$$";

// The text field that `picture` begins with; empty when it begins with none.
std::string_view text_field(std::string_view picture) {
  // The picture must not be empty. Only blanks may stand between the backslashes, so a lone one is
  // copied as it is.
  const std::size_t last = picture.find_first_not_of(' ', 1);
  const bool found = picture[0] == '\\' && last != std::string_view::npos && picture[last] == '\\';
  return found ? picture.substr(0, last + 1) : "";
}

// The same for a number field. A comma or a point that no digit follows is punctuation.
std::string_view number_field(std::string_view picture) {
  std::string_view rest = picture;
  const auto skip = [&rest](std::string_view part) {
    const bool found = rest.starts_with(part);
    if (found) rest.remove_prefix(part.size());
    return found;
  };
  // A "$$" alone is already a field, even with no "#" after it.
  if (!skip(DOLLAR_SIGN) && !skip("#")) return "";
  while (skip("#") || skip(",#")) continue;
  if (skip(".#") || skip(",.#")) {
    while (skip("#")) continue;
  }
  return picture.substr(0, picture.size() - rest.size());
}

// The digits of `magnitude` rounded to `decimals` places, without the point.
std::string rounded_digits(double magnitude, int decimals) {
  // Most half cents are held a shade too low; they must round up all the same.
  const double nudge = 1 + 4 * std::numeric_limits<double>::epsilon();
  // 1.005 times 100 gives just under 100.5 and would round to 100; the nudge lifts it over, giving
  // 101.
  const std::string text = std::to_string(std::round(magnitude * std::pow(10, decimals) * nudge));
  // Zeros leave a digit before the point: 0.05 at two places becomes "5", then "005", and prints
  // as 0.05.
  return pad_left(text.substr(0, text.find('.')), decimals + 1, '0');
}

std::string print_number(std::string_view field, double number) {
  const std::size_t point = field.find('.');
  const int decimals = point == std::string_view::npos ? 0 : length_of(field.substr(point + 1));
  std::string text = rounded_digits(std::abs(number), decimals);
  // A number that rounds to zero loses its sign: -0.001 at two places prints as 0.00.
  const bool negative = number < 0 && text.find_first_not_of('0') != std::string::npos;

  const int whole_digits = length_of(text) - decimals;
  if (decimals > 0) text.insert(whole_digits, ".");
  if (field.find(',') != std::string_view::npos) {
    // Going from right to left keeps the remaining positions valid: seven whole digits get commas
    // at 4, then 1, as in 1,234,567.
    for (int at = whole_digits - 3; at > 0; at -= 3) text.insert(at, ",");
  }
  const std::string_view dollar = field.starts_with(DOLLAR_SIGN) ? "$" : "";
  return pad_left(concat(negative ? "-" : "", dollar, text), length_of(field));
}

[[noreturn]] void refuse_values() {
  throw RunTimeError(ERROR_BAD_CALL, "A line was given values that do not suit its picture.");
}

template <class Kind>
const Kind& take_value(std::span<const PictureValue>& values) {
  const Kind* value = values.empty() ? nullptr : std::get_if<Kind>(&values.front().value);
  if (value == nullptr) refuse_values();
  values = values.subspan(1);
  return *value;
}

}  // namespace

std::string print_picture(std::string_view picture, std::initializer_list<PictureValue> values) {
  std::span<const PictureValue> unused = values;
  std::string line;
  while (!picture.empty()) {
    const std::string_view text = text_field(picture);
    const std::string_view number = number_field(picture);
    if (!text.empty()) {
      line += fit(take_value<std::string>(unused), length_of(text));
    } else if (!number.empty()) {
      line += print_number(number, take_value<double>(unused));
    } else {
      line += picture.front();
    }
    // The 1 moves past a copied character; without it the loop would not end.
    picture.remove_prefix(std::max({text.size(), number.size(), std::size_t{1}}));
  }
  if (!unused.empty()) refuse_values();
  return line;
}

}  // namespace zemlo
