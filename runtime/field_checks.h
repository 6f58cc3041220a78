// The form of a typed value. Each check gives the value as it is to be stored, or nothing when it
// is invalid. A blank value is always valid and stays blank.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "runtime/field.h"

namespace zemlo {

// A text field takes any text; every other field a number, which gets exactly the field's decimals.
// Nothing is ever rounded or cut.
std::optional<std::string> check_field_value(const FieldDefinition& field, std::string_view text);

// A month, day or year, held against its bounds and against the parts of its date that stand before
// it on the screen.
std::optional<std::string> check_date_part_field(std::span<const Field> fields, const Field& part,
                                                 std::string_view text);

bool is_within_bounds(const FieldDefinition& field, std::string_view value);

// For a month from 1 to 12 and a two-digit year.
int days_in_month(int month, int year);

}  // namespace zemlo
