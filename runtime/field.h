#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"
#include "platform/text.h"

namespace zemlo {

enum FieldType {
  FIELD_TEXT = 1,
  FIELD_NUMBER,
  FIELD_MONTH,
  FIELD_DAY,
  FIELD_YEAR,
  FIELD_DISPLAY_ONLY,
  // These are filled in whenever an entry passes them.
  FIELD_TODAY_MONTH,
  FIELD_TODAY_DAY,
  FIELD_TODAY_YEAR,
  FIELD_NOW_HOUR,
  FIELD_NOW_MINUTE,
};

// As the default of a month, day or year field: that part of today's date.
constexpr const char* TODAY = "??";

// One line of a form's table.
struct FieldDefinition {
  std::string_view name;  // of its help entry; the fields of repeated lines share one
  FieldValue value;       // the bytes of the record that it shows, and thereby its length
  FieldType type = FIELD_TEXT;
  int row = 0;  // 0 for a field that is never shown
  int column = 0;
  bool required = false;
  int decimals = 0;  // negative: as many as were typed, and that many when none were
  bool concealed = false;
  bool upper_case = false;
  bool zero_fill = false;
  bool right_justify = false;
  std::string default_value;
  std::string minimum;
  std::string maximum;  // a number without one is not held against its minimum either
  std::string allowed;  // "PHC" allows P, H and C in a field of one character

  // Both are set by FormDefinition.
  int page = 0;
  bool begins_date = false;  // a month whose day and year are the next two fields
};

// Counts from 1, in the order of the form's table.
using FieldNumber = int;

// A field of the form in use. Rules may change its type, required flag and default at any time.
struct Field : FieldDefinition {
  FieldNumber number = 0;
  FieldType form_type = FIELD_TEXT;  // the type the form gave it
  std::string previous_value;        // at the end of the last complete pass; what F10 repeats

  // Whether this is the field that lies on that member of the record.
  bool is(FieldValue member) const { return member.bytes().data() == value.bytes().data(); }

  int length() const { return value.width(); }
  Position position() const { return {row, column}; }
  // Where a text beside the field begins.
  Position beside() const { return position().right(length() + 1); }

  bool can_be_entered() const { return type < FIELD_DISPLAY_ONLY; }
  bool is_date_part() const { return type >= FIELD_MONTH && type <= FIELD_YEAR; }
  void protect() { type = FIELD_DISPLAY_ONLY; }
  void unprotect() { type = form_type; }
};

std::vector<std::string> expand_allowed_values(const FieldDefinition& field);

}  // namespace zemlo
