/*
 * Cuts the allowed values into pieces as wide as the field, which must be above zero for the loop
 * to end.
 */
#include "runtime/field.h"

namespace zemlo {

std::vector<std::string> expand_allowed_values(const FieldDefinition& field) {
  const int width = field.value.width();
  std::vector<std::string> values;
  for (int start = 0; start < length_of(field.allowed); start += width) {
    values.push_back(fit(field.allowed.substr(start, width), width));
  }
  return values;
}

}  // namespace zemlo
