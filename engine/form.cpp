/*
 * Finds a form's fields by where their values lie in the record, and fills the form from a
 * program's definition. A rule names a member, and RecordPart compares addresses to tell which
 * fields belong to it. The lookups go through the fields that read has filled, so read must come
 * first.
 */
#include "engine/form.h"

#include <functional>
#include <stdexcept>

#include "runtime/field_order.h"

namespace zemlo {
namespace {

std::string default_of(const FieldDefinition& field, const Date& today) {
  // Only a month, day or year field turns TODAY into a part of the date; other defaults pass
  // through unchanged.
  if (field.default_value != TODAY) return field.default_value;
  switch (field.type) {
    case FIELD_MONTH: return today.month.str();
    case FIELD_DAY: return today.day.str();
    case FIELD_YEAR: return today.year.str();
    default: return field.default_value;
  }
}

}  // namespace

bool RecordPart::holds(const Field& field) const {
  // std::less orders pointers into different objects too, which a bare < does not promise.
  const std::less<const char*> before;
  const char* start = field.value.bytes().data();
  const char* first = bytes_.bytes().data();
  // Only the field's first byte counts. For a part of 6 bytes, a field that starts at offset 5 is
  // held and one that starts at offset 6 is not.
  return !before(start, first) && before(start, first + bytes_.width());
}

Field& Form::field(RecordPart part) {
  for (Field& each : fields) {
    if (part.holds(each)) return each;
  }
  throw std::logic_error("the form has no field on that part of the record");
}

std::vector<Field*> Form::fields_in(RecordPart part) {
  std::vector<Field*> found;
  for (Field& each : fields) {
    if (part.holds(each)) found.push_back(&each);
  }
  return found;
}

void Form::protect(RecordPart part) {
  for (Field* each : fields_in(part)) each->protect();
}

void Form::unprotect(RecordPart part) {
  for (Field* each : fields_in(part)) each->unprotect();
}

void Form::set_protected(RecordPart part, bool is_protected) {
  is_protected ? protect(part) : unprotect(part);
}

void Form::set_required(RecordPart part, bool required) {
  for (Field* each : fields_in(part)) each->required = required;
}

void Form::read(const FormDefinition& definition, const Date& today, DateOrder date_order) {
  main_file = definition.main_file;
  search_field_count = definition.search_field_count;
  pages = definition.pages;
  current_page = 0;

  // Resizing keeps the Field objects of an earlier reading, and the assignment below replaces only
  // their FieldDefinition part. Building new fields would lose the values that F10 repeats.
  fields.resize(definition.fields.size());
  FieldNumber number = 0;
  for (const FieldDefinition& line : definition.fields) {
    Field& each = at(++number);
    static_cast<FieldDefinition&>(each) = line;
    each.number = number;
    each.form_type = line.type;
    each.default_value = default_of(line, today);
  }
  if (date_order == DateOrder::DAY_FIRST) apply_date_order(fields);
}

}  // namespace zemlo
