/*
 * Turns typed text into the form in which a field stores it, or refuses it. A value is first
 * normalized by type, then measured against the field's width, then padded to it. Parts of a date
 * go through the same check and are then held against the calendar, the field's bounds and the
 * parts already typed. Bounds of other fields are not checked here; is_within_bounds is there for
 * the caller.
 */
#include "runtime/field_checks.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zemlo {
namespace {

// Year 0 divides by 4, so 29 February passes until a year is known.
constexpr int LEAP_YEAR = 0;

bool only_digits(std::string_view text) {
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

struct TypedNumber {
  bool negative = false;
  std::string_view whole;
  std::optional<std::string_view> fraction;  // nothing without a point
};

// Takes a sign, digits and one point, with at least one digit. Zeros in front are dropped, so
// "007" leaves "7" and "0" leaves an empty whole part. The parts are views into the text, which
// must outlive them.
std::optional<TypedNumber> read_number(std::string_view text) {
  TypedNumber number{.negative = text.starts_with('-')};
  if (number.negative || text.starts_with('+')) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  number.whole = text.substr(0, point);
  if (point != std::string_view::npos) number.fraction = text.substr(point + 1);

  // A second point ends up in the fraction and fails the digit test here.
  const std::string digits = concat(number.whole, number.fraction.value_or(""));
  if (digits.empty() || !only_digits(digits)) return std::nullopt;
  // "-0.00" is stored without its sign.
  if (numeric_value(text) == 0) number.negative = false;
  number.whole.remove_prefix(std::min(number.whole.find_first_not_of('0'), number.whole.size()));
  return number;
}

// A floating-point field keeps the decimals that were typed, as long as a digit fits before them.
int normalize_decimal_point(const FieldDefinition& field, const TypedNumber& number) {
  const bool floating = field.decimals < 0 && number.fraction &&
                        length_of(*number.fraction) < field.value.width() - 1;
  return floating ? length_of(*number.fraction) : std::abs(field.decimals);
}

// With 2 decimals "-7.5" becomes "-7.50" and ".5" becomes "0.50", while "7.125" and even "7.500"
// are refused.
std::optional<std::string> normalize_number(const FieldDefinition& field, std::string_view text) {
  const std::optional<TypedNumber> number = read_number(trim(text));
  if (!number) return std::nullopt;
  const int decimals = normalize_decimal_point(field, *number);
  std::string fraction(number->fraction.value_or(""));
  if (length_of(fraction) > decimals) return std::nullopt;
  fraction.resize(decimals, '0');

  const std::string_view sign = number->negative ? "-" : "";
  const std::string digits =
      concat(number->whole.empty() ? "0" : number->whole, decimals > 0 ? "." : "", fraction);
  // The sign stays in front of the zeros: in a width of 6, "-7.50" is filled to "-07.50".
  const int filled_width = field.zero_fill ? field.value.width() - length_of(sign) : 0;
  return concat(sign, pad_left(digits, filled_width, '0'));
}

// Zeros are put only before a pure number: in a width of 4, "42" becomes "0042" but "A42" stays as
// it is.
std::string normalize_text(const FieldDefinition& field, std::string_view text) {
  if (field.zero_fill && only_digits(trim(text))) {
    return pad_left(trim(text), field.value.width(), '0');
  }
  return std::string(trim_right(text));
}

bool is_calendar_part(FieldType type, int part) {
  if (type == FIELD_MONTH) return part >= 1 && part <= 12;
  if (type == FIELD_DAY) return part >= 1 && part <= 31;
  return part >= 0 && part <= 99;
}

// Whether some real date has this part and the parts that were typed before it.
bool fits_its_date(std::span<const Field> fields, const Field& part, int typed) {
  // Field numbers count from 1 and the three parts follow each other, so this is the index of the
  // month: for a day numbered 6 it is 6 - 1 - 1 = 4.
  const int first = part.number - 1 - (part.type - FIELD_MONTH);
  if (first < 0 || !fields[first].begins_date) return true;

  const auto known = [&](const Field& other, int unknown) {
    if (other.number == part.number) return typed;
    const bool counts = other.column < part.column && !other.value.is_blank();
    return counts ? integer_value(other.value) : unknown;
  };
  const int month = known(fields[first], 1);
  const int day = known(fields[first + 1], 1);
  const int year = known(fields[first + 2], LEAP_YEAR);
  // The month is tested first, as days_in_month throws for one outside 1 to 12.
  return is_calendar_part(FIELD_MONTH, month) && day <= days_in_month(month, year);
}

}  // namespace

std::optional<std::string> check_field_value(const FieldDefinition& field, std::string_view text) {
  const int width = field.value.width();
  if (fn_is_blank(text)) return fit("", width);
  const std::optional<std::string> value =
      field.type == FIELD_TEXT ? normalize_text(field, text) : normalize_number(field, text);
  // Measured after normalizing, since added decimals count: "123" with 2 decimals becomes "123.00"
  // and does not fit a width of 4.
  if (!value || length_of(*value) > width) return std::nullopt;
  return field.right_justify ? pad_left(*value, width) : fit(*value, width);
}

std::optional<std::string> check_date_part_field(std::span<const Field> fields, const Field& part,
                                                 std::string_view text) {
  std::optional<std::string> value = check_field_value(part, text);
  if (!value || fn_is_blank(*value)) return value;
  const int typed = integer_value(*value);
  const bool valid = is_calendar_part(part.type, typed) && is_within_bounds(part, *value) &&
                     fits_its_date(fields, part, typed);
  return valid ? value : std::nullopt;
}

// Text is compared character by character, without its padding, so "9" lies above a maximum of
// "10". Numbers are compared by value.
bool is_within_bounds(const FieldDefinition& field, std::string_view value) {
  if (field.type == FIELD_TEXT) {
    const std::string_view text = trim_right(value);
    return text >= field.minimum && (field.maximum.empty() || text <= field.maximum);
  }
  if (field.maximum.empty()) return true;
  const double number = numeric_value(value);
  return number >= numeric_value(field.minimum) && number <= numeric_value(field.maximum);
}

int days_in_month(int month, int year) {
  constexpr std::array days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && year % 4 == 0 ? 29 : days.at(month - 1);
}

}  // namespace zemlo
