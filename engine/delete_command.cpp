/*
 * Asks for a yes, then deletes the record after a check against the version kept just before. The
 * outcome reaches the caller through the entry mode: MODE_NONE when there is nothing left to show.
 * A No, or a refusal by the program's hook, leaves the mode as it was.
 */
#include "engine/delete_command.h"

#include "engine/kept_record.h"
#include "engine/main_file.h"
#include "engine/messages.h"
#include "engine/painting.h"
#include "engine/program_hooks.h"
#include "runtime/problem_messages.h"

namespace zemlo {
namespace {

constexpr std::string_view DELETE_QUESTION = "Should I delete this record? (Y/N)";

bool is_delete_confirmed(Terminal& terminal) {
  const Position answer_at =
      clear_and_show_message(terminal, DELETE_QUESTION, MESSAGE_COLORS).right(1);
  // Getting no answer at all, as opposed to a wrong letter, ends the asking and counts as a No.
  std::optional<char> answer = edit_answer(terminal, answer_at);
  while (answer && answer != 'Y' && answer != 'N') answer = edit_answer(terminal, answer_at);
  clear_message_lines(terminal);
  return answer == 'Y';
}

void show_what_follows_delete(FormState& state, const KeptRecord& kept) {
  reposition_after_write(state, kept);
  if (state.entry.entry_mode != MODE_SEARCH) return;
  // The deleted record may have been open at a later page; what is shown next starts at the first.
  state.form.current_page = 0;
  paint_screen_page(state);
}

void delete_record(FormState& state) {
  if (state.hooks->hook_before_delete() == HOOK_REFUSE) return;
  KeptRecord kept = keep_current_record(state);
  FileStatus status = check_record_unchanged(state, kept);
  if (status == STATUS_SUCCESS) status = write_with_retry(state, OP_DELETE, kept);

  if (status == STATUS_SUCCESS) {
    show_what_follows_delete(state, kept);
  } else if (status == STATUS_RELOADED || status == STATUS_CONFLICT) {
    show_record_problem(state.terminal, PROBLEM_RECORD_CHANGED);
    // Nothing was deleted: the clerk gets the record as it now stands and has to ask for the
    // delete anew.
    if (restore_record_position(state, kept.position) == STATUS_SUCCESS) {
      display_all_fields(state);
    } else {
      state.entry.entry_mode = MODE_NONE;
    }
  } else {
    report_failed_write(state, status);
    state.entry.entry_mode = MODE_NONE;
  }
}

}  // namespace

void run_delete_command(FormState& state) {
  if (is_delete_confirmed(state.terminal)) delete_record(state);
}

}  // namespace zemlo
