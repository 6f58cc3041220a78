/*
 * Adds records in a loop: a new one is prepared, the clerk fills it in, and it is written. A write
 * that is refused or fails leads back to the fields without begin_new_record, which would clear
 * what was typed. The loop ends on Esc or when the hook refuses EVENT_NEW_RECORD.
 */
#include "engine/add_command.h"

#include "engine/field_entry.h"
#include "engine/main_file.h"
#include "engine/painting.h"
#include "engine/program_hooks.h"

namespace zemlo {
namespace {

bool begin_new_record(FormState& state) {
  state.form.main_file->record_buffer().clear();
  if (state.hooks->hook_event(EVENT_NEW_RECORD) == HOOK_REFUSE) return false;
  // Stored after the hook, so a default replaces what the hook may have put in the field.
  for (const Field& field : state.form.fields) field.value.store(field.default_value);
  display_all_fields(state);
  return true;
}

// False when the record was not written: the clerk gets it back as it was typed.
bool add_one_record(FormState& state) {
  if (state.hooks->hook_before_insert() == HOOK_REFUSE) return false;
  const FileStatus status = access_main_file(state, OP_INSERT);
  // The program's own refusal gets no report here.
  if (status == STATUS_REFUSED_BY_PROGRAM) return false;
  if (status != STATUS_SUCCESS) {
    report_failed_write(state, status);
    return false;
  }
  raise_event(state, EVENT_RECORD_SAVED);
  if (state.entry.list_edit_mode) raise_event(state, EVENT_LIST_ADD);
  return true;
}

// False after Esc.
bool enter_until_saved(FormState& state) {
  while (enter_fields(state)) {
    if (add_one_record(state)) return true;
  }
  return false;
}

}  // namespace

void add_records(FormState& state) {
  state.entry.entry_mode = MODE_ADD;
  while (begin_new_record(state)) {
    if (!enter_until_saved(state)) break;
  }
  state.entry.entry_mode = MODE_NONE;
}

}  // namespace zemlo
