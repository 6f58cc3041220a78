/*
 * Trims, pads and reads blank-filled text, and writes it into the bytes of records. The trimming
 * functions return views into the caller's text, which must outlive them. Both ways of storing end
 * in `FieldValue::store`, which fills the whole window.
 */
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace zemlo {

bool fn_is_blank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string_view trim_right(std::string_view text) {
  // For blanks only, npos + 1 wraps to 0 and the result is empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view trim(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return trim_right(text);
}

char to_upper(char letter) {
  return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

std::string to_upper(std::string_view text) {
  std::string upper(text);
  for (char& letter : upper) letter = to_upper(letter);
  return upper;
}

std::string fit(std::string_view text, int width) {
  std::string fitted(text);
  fitted.resize(std::max(width, 0), ' ');
  return fitted;
}

std::string pad_left(std::string_view text, int width, char fill) {
  return std::string(std::max(width - length_of(text), 0), fill).append(text);
}

std::string two_digits(int number) { return pad_left(std::to_string(number % 100), 2, '0'); }

double numeric_value(std::string_view text) {
  // Inner blanks go too, so "1 234.5" gives 1234.5. A leading "+" is removed because from_chars
  // does not accept one.
  std::string number(text);
  std::erase(number, ' ');
  if (number.starts_with('+')) number.erase(0, 1);
  // Letters end the number, so that no stored word reads as infinity or as an exponent.
  number.resize(std::min(number.find_first_not_of("-.0123456789"), number.size()));
  // Stays 0 when from_chars finds no number.
  double value = 0;
  std::from_chars(number.data(), number.data() + number.size(), value);
  return value;
}

int integer_value(std::string_view text) {
  constexpr double largest = std::numeric_limits<int>::max();
  // Clamped before the cast, which is undefined for a double outside the range of int. Halves
  // round away from zero: "2.5" gives 3 and "-2.5" gives -3.
  return static_cast<int>(std::clamp(std::round(numeric_value(text)), -largest, largest));
}

void FieldValue::store(std::string_view text) const {
  const std::size_t taken = std::min(text.size(), bytes_.size());
  // The text may be another window onto these very bytes.
  if (taken > 0) std::memmove(bytes_.data(), text.data(), taken);
  std::ranges::fill(bytes_.subspan(taken), ' ');
}

// `pad_left` does not cut but `store` does, at the right end: "12345" in three bytes becomes
// "123".
void FieldValue::store_right(std::string_view text) const { store(pad_left(text, width())); }

}  // namespace zemlo
