/*
 * Judges a value before it is stored and puts it into its checked form. Fields the clerk cannot
 * enter pass untouched; outside a search, date parts are checked together with the form's fields;
 * the rest go through the general check, the allowed values and the bounds.
 */
#include "engine/field_validation.h"

#include <algorithm>

#include "runtime/field_checks.h"

namespace zemlo {
namespace {

bool is_allowed(const Field& field, const std::string& value) {
  return field.allowed.empty() || std::ranges::count(expand_allowed_values(field), value) > 0;
}

std::optional<std::string> validate_text_or_number(const Field& field, std::string_view text) {
  std::optional<std::string> value = check_field_value(field, text);
  // A blank that passes the general check is not held against the allowed values or the bounds.
  if (!value || fn_is_blank(*value)) return value;
  return is_allowed(field, *value) && is_within_bounds(field, *value) ? value : std::nullopt;
}

}  // namespace

Verdict validate_field(const FormState& state, const Field& field, std::string& edit_text) {
  if (!field.can_be_entered()) return Verdict::ACCEPTED;
  const bool searching = state.entry.entry_mode == MODE_SEARCH;
  if (!searching && field.required && fn_is_blank(edit_text)) return Verdict::REFUSED_AS_BLANK;

  // A search may name any part of a date alone, so there the parts are plain numbers.
  const std::optional<std::string> value =
      field.is_date_part() && !searching
          ? check_date_part_field(state.form.fields, field, edit_text)
          : validate_text_or_number(field, edit_text);
  if (!value) return Verdict::REFUSED;
  // edit_text is replaced on acceptance alone; after a refusal it is still what was typed.
  edit_text = *value;
  return Verdict::ACCEPTED;
}

}  // namespace zemlo
