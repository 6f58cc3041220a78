/*
 * Builds the table of fields from which a form is read. A field given to add belongs to the last
 * page added, so the page must come before its fields. Dates and stamps are broken up into one
 * field for each part, and the functions at the end complete a single line with the settings of
 * its kind.
 */
#include "engine/form_definition.h"

namespace zemlo {
namespace {

// Two digits and the dash or colon behind them.
constexpr int PART_WIDTH = 3;

}  // namespace

void FormDefinition::add(const FieldDefinition& field) {
  fields.push_back(field);
  // The first page has index 0. With no page added yet this gives -1.
  fields.back().page = static_cast<int>(pages.size()) - 1;
}

void FormDefinition::add(std::initializer_list<FieldDefinition> table) {
  for (const FieldDefinition& field : table) add(field);
}

void FormDefinition::add_date_parts(FieldValue month, FieldValue day, FieldValue year,
                                    const DateDefinition& date) {
  // The column is reckoned from the type, so this relies on FIELD_MONTH, FIELD_DAY and FIELD_YEAR
  // being consecutive: a date at column 20 has its parts at 20, 23 and 26. Column and default go
  // by the part even when the field becomes display-only. The day's default stays empty under
  // this_month.
  const auto add_part = [&](FieldValue value, FieldType type, const char* minimum,
                            const char* maximum) {
    add(digits_field({.name = date.name,
                      .value = value,
                      .type = date.display_only ? FIELD_DISPLAY_ONLY : type,
                      .row = date.row,
                      .column = date.column + PART_WIDTH * (type - FIELD_MONTH),
                      .required = date.required,
                      .default_value = date.this_month && type != FIELD_DAY ? TODAY : "",
                      .minimum = minimum,
                      .maximum = maximum,
                      .begins_date = type == FIELD_MONTH}));
  };
  add_part(month, FIELD_MONTH, "01", "12");
  add_part(day, FIELD_DAY, "01", "31");
  add_part(year, FIELD_YEAR, "00", "99");
}

void FormDefinition::add_stamp_parts(const std::array<FieldValue, 5>& parts, Position date_at,
                                     Position time_at) {
  // The distance from FIELD_TODAY_MONTH picks the value, so the five types must follow one another
  // in the order of the array; FIELD_NOW_MINUTE takes index 4.
  const auto add_part = [&](FieldType type, Position at) {
    add({.name = "stamp",
         .value = parts.at(type - FIELD_TODAY_MONTH),
         .type = type,
         .row = at.row,
         .column = at.column,
         .begins_date = type == FIELD_TODAY_MONTH});
  };
  add_part(FIELD_TODAY_MONTH, date_at);
  add_part(FIELD_TODAY_DAY, date_at.right(PART_WIDTH));
  add_part(FIELD_TODAY_YEAR, date_at.right(2 * PART_WIDTH));
  add_part(FIELD_NOW_HOUR, time_at);
  add_part(FIELD_NOW_MINUTE, time_at.right(PART_WIDTH));
}

FieldDefinition amount_field(FieldDefinition field) {
  if (field.type == FIELD_TEXT) field.type = FIELD_NUMBER;
  field.decimals = 2;
  field.right_justify = true;
  return field;
}

FieldDefinition account_field(FieldDefinition field) {
  field.zero_fill = true;
  return amount_field(std::move(field));
}

FieldDefinition digits_field(FieldDefinition field) {
  // Only FIELD_TEXT is replaced, so the month, day and year types from add_date_parts survive.
  if (field.type == FIELD_TEXT) field.type = FIELD_NUMBER;
  field.zero_fill = true;
  field.right_justify = true;
  return field;
}

FieldDefinition yes_or_no_field(FieldDefinition field) {
  field.upper_case = true;
  field.allowed = "YN";
  return field;
}

}  // namespace zemlo
