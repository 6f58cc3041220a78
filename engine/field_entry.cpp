/*
 * Walks the clerk through the form's fields for one pass. For each field it gets a value,
 * validates and stores it, asks the hooks, and then moves on by the exit key or stops because of a
 * refusal. EntryState carries the pass: field_number says where it is, exit_key how the last field
 * was left, and skips which fields to run through without waiting. Skipped fields still go through
 * validation and the hooks, so a bad value further on brings the walk to a halt there.
 */
#include "engine/field_entry.h"

#include <utility>

#include "engine/field_input.h"
#include "engine/field_validation.h"
#include "engine/messages.h"
#include "engine/painting.h"
#include "engine/program_hooks.h"
#include "runtime/field_order.h"

namespace zemlo {
namespace {

constexpr std::string_view ENTRY_BOTTOM_LINE =
    "<F9>=Completed   <F10>=Duplicate   <Esc>=Exit   <?>=Help   <PgUp>/<PgDn>";
constexpr std::string_view SEARCH_PROMPT = "Enter search info & press <F9>.";

bool is_searching(const FormState& state) { return state.entry.entry_mode == MODE_SEARCH; }

void show_entry_bottom_line(FormState& state) {
  show_bottom_line(state.terminal, is_searching(state) ? SEARCH_PROMPT : ENTRY_BOTTOM_LINE);
}

void arrive_at(FormState& state, const Field& field) {
  Skips& skips = state.entry.skips;
  if (field.page != state.form.current_page) {
    state.form.current_page = field.page;
    paint_screen_page(state);
    display_all_fields(state);
    show_entry_bottom_line(state);
    // A new page ends skipping by page or row, while a skip to the end of the form carries on.
    skips = {.complete = skips.complete};
  }
  // A skip set on row 5 passes over the rest of row 5 and is lifted at the first field with a
  // higher row number.
  if (skips.row && field.row > *skips.row) skips.row.reset();
  // Cleared before the event, so that a length set by a handler counts for this field and is not
  // wiped again.
  state.entry.current_length.reset();
  raise_event(state, EVENT_BEFORE_FIELD);
}

void note_exit_key(EntryState& entry, const Field& field, ExitKey exit_key) {
  entry.exit_key = exit_key;
  if (exit_key == EXIT_COMPLETED) entry.skips.complete = true;
  if (exit_key == EXIT_PAGE_DOWN) entry.skips.page = true;
  if (exit_key == EXIT_SKIP_ROW) entry.skips.row = field.row;
}

// Stores the text, good or bad, so that a refused value can be corrected rather than retyped.
HookStatus store_and_check(FormState& state, const AcceptedField& entry, std::string edit_text) {
  Field& field = entry.field;
  const Verdict verdict = validate_field(state, field, edit_text);
  field.value.store(edit_text);

  // F9 stops at a date's blank day as a matter of course: the month and year are often given.
  const bool is_day_or_year = field.type == FIELD_DAY || field.type == FIELD_YEAR;
  if (verdict == Verdict::REFUSED_AS_BLANK && is_day_or_year) return HOOK_REFUSE_SILENT;
  if (verdict != Verdict::ACCEPTED) {
    if (!is_searching(state)) state.hooks->explain_refused_value(field);
    return HOOK_REFUSE;
  }

  if (state.entry.entry_mode == MODE_ADD) return state.hooks->hook_field_added(entry);
  if (state.entry.entry_mode == MODE_CHANGE) return state.hooks->hook_field_changed(entry);
  return HOOK_GO_ON;
}

void offer_page_key_to_program(FormState& state) {
  const ExitKey exit_key = state.entry.exit_key;
  if (exit_key != EXIT_PAGE_DOWN && exit_key != EXIT_PAGE_UP) return;
  if (allows_page_change(state, exit_key)) return;
  // Left set, this could make the coming round skip the field instead of waiting for a key.
  state.entry.skips.page = false;
  state.entry.exit_key = EXIT_REEDIT;
}

// Nothing after Esc.
std::optional<HookStatus> enter_one_field(FormState& state, Field& field) {
  // Made before the loop, so that after a refused page key the hooks still get the value the field
  // had on arrival.
  const AcceptedField entry{field, field.value.str()};
  for (;;) {
    const std::optional<FieldInput> input = dispatch_field_input(state, field);
    if (!input) return std::nullopt;
    note_exit_key(state.entry, field, input->exit_key);
    const HookStatus status = store_and_check(state, entry, input->edit_text);
    display_field(state, field);
    offer_page_key_to_program(state);
    if (state.entry.exit_key != EXIT_REEDIT) return status;
  }
}

void move_to_next_field(FormState& state, ExitKey exit_key) {
  FieldNumber& field_number = state.entry.field_number;
  field_number = next_field_number(state.fields_of_pass(), field_number, exit_key);
  raise_event(state, EVENT_NEXT_FIELD);
}

// False when the clerk has no field in which to put it right.
bool stop_at_refused_field(FormState& state, const Field& field, HookStatus status) {
  if (status != HOOK_REFUSE_SILENT) state.terminal.beep();
  // Ends any skipping, so that the walk waits for the clerk at the next field that can be entered.
  state.entry.skips = {};
  if (goes_backward(state.entry.exit_key)) {
    move_to_next_field(state, state.entry.exit_key);
  } else if (state.entry.field_number == field.number && !field.can_be_entered()) {
    // A protected field would be refused again and again without a key being asked for.
    move_to_next_field(state, EXIT_PREVIOUS);
    // The same number again means that no earlier field could be reached, and enter_fields answers
    // false.
    return state.entry.field_number != field.number;
  }
  return true;
}

bool walk_fields(FormState& state) {
  EntryState& entry = state.entry;
  while (entry.field_number <= state.fields_of_pass().back().number) {
    Field& field = state.field();
    arrive_at(state, field);
    const std::optional<HookStatus> status = enter_one_field(state, field);
    if (!status) {
      raise_event(state, EVENT_FIELD_ESCAPE);
      return false;
    }
    if (*status == HOOK_GO_ON) {
      move_to_next_field(state, entry.exit_key);
    } else if (!stop_at_refused_field(state, field, *status)) {
      return false;
    }
    // F9 ends a search at once; in Add and Change the walk runs on, so that the remaining fields
    // are checked too.
    if (is_searching(state) && entry.skips.complete) break;
  }
  return true;
}

}  // namespace

bool enter_fields(FormState& state) {
  EntryState& entry = state.entry;
  show_entry_bottom_line(state);
  // A start field set beforehand serves one pass: exchange empties it, and the next pass begins
  // where choose_first_field says.
  entry.field_number =
      std::exchange(entry.start_field, {}).value_or(choose_first_field(state.form.fields));
  entry.skips = {};
  if (!walk_fields(state)) return false;
  // Updated after a finished pass but not after Esc; the duplicate key fills a field from this
  // value.
  for (Field& field : state.fields_of_pass()) field.previous_value = field.value.view();
  return true;
}

}  // namespace zemlo
