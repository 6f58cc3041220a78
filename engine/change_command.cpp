/*
 * Drives the change of a record already on the screen: a field pass, then a write, repeated while
 * the entry mode stays MODE_CHANGE. The saving steps return nothing to the loop; they end it by
 * setting another mode, or leave the mode alone to give the clerk another pass. A KeptRecord made
 * at the start travels along as the version the clerk began from, and key comparison, writing and
 * repositioning go by it. The write for a file of a single record does without it.
 */
#include "engine/change_command.h"

#include "engine/field_entry.h"
#include "engine/kept_record.h"
#include "engine/main_file.h"
#include "engine/painting.h"
#include "engine/program_hooks.h"
#include "runtime/problem_messages.h"

namespace zemlo {
namespace {

// The program hears of the record that was saved before the search moves on to another.
void show_what_follows_update(FormState& state, const KeptRecord& kept, bool key_changed) {
  state.entry.entry_mode = MODE_SEARCH;
  // With the key unchanged, the old position is made current again before the program hears of the
  // save; with a new key, repositioning waits until after the event.
  if (!key_changed && restore_record_position(state, kept.position) != STATUS_SUCCESS) {
    state.entry.entry_mode = MODE_NONE;
    return;
  }
  raise_event(state, EVENT_RECORD_SAVED);
  if (key_changed) reposition_after_write(state, kept);
}

void update_record(FormState& state, KeptRecord& kept) {
  const bool key_changed = current_key(state) != kept.key;
  FileStatus status = key_changed ? check_record_unchanged(state, kept) : STATUS_SUCCESS;
  if (status == STATUS_SUCCESS) status = write_with_retry(state, OP_UPDATE, kept);

  // The mode is still MODE_CHANGE here, so a refusal by the program leads into another pass over
  // the fields.
  if (status == STATUS_REFUSED_BY_PROGRAM) return;
  if (status == STATUS_SUCCESS) {
    show_what_follows_update(state, kept, key_changed);
  } else if (status == STATUS_RELOADED || status == STATUS_CONFLICT) {
    show_record_problem(state.terminal, PROBLEM_RECORD_CHANGED);
    // From here on the other workstation's version is the one under Change.
    if (status == STATUS_RELOADED) kept = keep_current_record(state);
    display_all_fields(state);
  } else {
    report_failed_write(state, status);
    // A duplicate key can be cured by typing another one, so Change goes on; after other failures
    // it ends.
    if (status != STATUS_DUPLICATE_KEY) state.entry.entry_mode = MODE_NONE;
  }
}

void update_single_record(FormState& state) {
  const FileStatus status = access_main_file(state, OP_UPDATE);
  if (status == STATUS_REFUSED_BY_PROGRAM) return;
  if (status == STATUS_CONFLICT) {
    show_record_problem(state.terminal, PROBLEM_RECORD_CHANGED);
    display_all_fields(state);
    return;
  }
  if (status != STATUS_SUCCESS) report_failed_write(state, status);
  state.entry.entry_mode = MODE_NONE;
}

void save_changes(FormState& state, KeptRecord& kept) {
  if (state.hooks->hook_before_update() == HOOK_REFUSE) return;
  if (state.switches.single_record) {
    update_single_record(state);
  } else {
    update_record(state, kept);
  }
}

FileStatus read_or_create_single_record(FormState& state) {
  if (access_main_file(state, OP_GET_FIRST) == STATUS_SUCCESS) return STATUS_SUCCESS;
  state.form.main_file->record_buffer().clear();
  const FileStatus status = access_main_file(state, OP_INSERT);
  // A duplicate only means that another workstation was quicker.
  if (status != STATUS_SUCCESS && status != STATUS_DUPLICATE_KEY) return status;
  // Read after either outcome, since a duplicate means that the record to show is the other
  // workstation's and not the cleared buffer.
  return access_main_file(state, OP_GET_FIRST);
}

}  // namespace

void run_change_command(FormState& state) {
  KeptRecord kept = keep_current_record(state);
  if (state.hooks->hook_before_change() == HOOK_REFUSE) return;
  state.entry.entry_mode = MODE_CHANGE;
  while (state.entry.entry_mode == MODE_CHANGE) {
    if (enter_fields(state)) {
      save_changes(state, kept);
    } else {
      state.entry.entry_mode = MODE_NONE;
    }
  }
}

void run_single_record_mode(FormState& state) {
  paint_screen_page(state);
  const FileStatus status = read_or_create_single_record(state);
  if (status != STATUS_SUCCESS) {
    report_failed_write(state, status);
    return;
  }
  display_all_fields(state);
  run_change_command(state);
}

}  // namespace zemlo
