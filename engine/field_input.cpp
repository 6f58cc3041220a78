/*
 * Finds the value for one field of a pass. A field the clerk may enter is edited, unless a skip in
 * force takes its value as it stands; a display-only field keeps its value; the others get a part
 * of a date or time stamp. Help and the pop-up are served from inside the edit and may supply the
 * value themselves.
 */
#include "engine/field_input.h"

#include <algorithm>

#include "engine/help.h"
#include "runtime/hotkey_popup.h"

namespace zemlo {
namespace {

// The value that help or the pop-up hands to the field, if any.
std::optional<std::string> handle_editor_special_key(FormState& state, Field& field,
                                                     std::string_view edit_text, Key key) {
  const HotKeys& hot_keys = state.settings.hot_keys;
  if (key == hot_keys.popup || key == hot_keys.second_popup) {
    return hotkey_popup(state.terminal, &field, edit_text);
  }
  return show_help_popup(state, field, edit_text, key);
}

std::optional<FieldInput> edit_field(FormState& state, Field& field) {
  const HotKeys& hot_keys = state.settings.hot_keys;
  // current_length can shorten a field but not widen it: in a field of 30, a setting of 10 gives
  // 10, while 40 gives 30.
  const int width = std::min(state.entry.current_length.value_or(field.length()), field.length());
  LineEdit line{.edit_text = fit(field.value, width),
                .at = field.position(),
                .upper_case = field.upper_case,
                .concealed = field.concealed,
                .special_keys = {Key::QUESTION_MARK, hot_keys.list_help, hot_keys.popup,
                                 hot_keys.second_popup, hot_keys.help}};
  for (;;) {
    const EditOutcome outcome = edit_field_line(state.terminal, line);
    switch (outcome.edit_result) {
      case EDIT_DONE: return FieldInput{line.edit_text, outcome.exit_key};
      case EDIT_ESCAPE: return std::nullopt;
      case EDIT_DUPLICATE: return FieldInput{field.previous_value};
      case EDIT_SPECIAL_KEY:
        // Without a value from help or the pop-up, the loop edits the same line again, with what
        // was typed still in it.
        if (auto value = handle_editor_special_key(state, field, line.edit_text, outcome.key)) {
          return FieldInput{*value};
        }
    }
  }
}

// PgDn and Down stop at the form's last field; only F9 skips that one too.
bool is_skipped(FormState& state, const Field& field) {
  const Skips& skips = state.entry.skips;
  const bool is_last = field.number == state.fields_of_pass().back().number;
  return skips.complete || (!is_last && (skips.page || skips.row));
}

std::optional<FieldInput> input_field(FormState& state, Field& field) {
  if (is_skipped(state, field)) return FieldInput{field.value.str()};
  // A skip is spent once a field waits for input; the exit key of this edit may start a new one.
  state.entry.skips = {};
  const std::string hint =
      state.settings.hint_off ? "" : open_help_file(state).entry(field.name).hint;
  // A named object, so that it lasts until the edit returns; a temporary would be gone before the
  // edit began.
  const FieldEntryHint field_entry_hint(state.terminal, hint);
  return edit_field(state, field);
}

// The clock is read once for a date and once for a time, so that their parts belong together.
std::string stamp_part(FormState& state, FieldType type) {
  Stamp& stamp = state.entry.stamp;
  switch (type) {
    // Day and year are read from the date stored here, so the month field has to be passed before
    // them; likewise the hour before the minute.
    case FIELD_TODAY_MONTH: stamp.date = state.system_date(); return stamp.date.month.str();
    case FIELD_TODAY_DAY: return stamp.date.day.str();
    case FIELD_TODAY_YEAR: return stamp.date.year.str();
    case FIELD_NOW_HOUR:
      stamp.time = stamp_of(state.workstation.clock.now()).time;
      return stamp.time.hour.str();
    default: return stamp.time.minute.str();
  }
}

}  // namespace

std::optional<FieldInput> dispatch_field_input(FormState& state, Field& field) {
  if (field.can_be_entered()) return input_field(state, field);
  if (field.type == FIELD_DISPLAY_ONLY) return FieldInput{field.value.str()};
  return FieldInput{stamp_part(state, field.type)};
}

}  // namespace zemlo
