/*
 * Builds the help sentence for a field from its definition: whether it is required, what kind of
 * value it takes, its bounds and its default. A required whole number reads "Required. A whole
 * number, from 1 to 12. Default: 5".
 */
#include "runtime/field_description.h"

namespace zemlo {
namespace {

std::string kind_of(const Field& field) {
  switch (field.type) {
    case FIELD_MONTH: return "A month";
    case FIELD_DAY: return "A day of the month";
    case FIELD_YEAR: return "The last two digits of a year";
    case FIELD_NUMBER:
      if (field.decimals == 0) return "A whole number";
      if (field.decimals < 0) return "A number";
      return concat("A number with up to ", std::to_string(field.decimals), " decimals");
    // Display-only and clock fields come here along with text.
    default:
      if (!field.allowed.empty()) return "One of the values below";
      return concat("Up to ", std::to_string(field.length()), " characters");
  }
}

std::string bounds_of(const Field& field) {
  if (field.maximum.empty()) return "";
  // With a maximum alone this reads ", to 99".
  return concat(field.minimum.empty() ? "," : ", from " + field.minimum, " to ", field.maximum);
}

}  // namespace

std::string describe(const Field& field) {
  const std::string_view offered = trim(field.default_value);
  return concat(field.required ? "Required. " : "Optional. ", kind_of(field), bounds_of(field), ".",
                offered.empty() ? "" : concat(" Default: ", offered));
}

}  // namespace zemlo
