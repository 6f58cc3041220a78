/*
 * Carries the engine's calls on the main file to the program's hook_main_file_io, which decides
 * how they are made. A position or key that is asked for comes back in the call block itself.
 */
#include "engine/main_file.h"

#include "engine/messages.h"
#include "engine/program_hooks.h"
#include "runtime/problem_messages.h"

namespace zemlo {
namespace {

constexpr std::string_view DUPLICATE_MESSAGE =
    "Record already exists.  Duplicates not allowed.  Press <Esc> to continue.";

}  // namespace

FileStatus access_main_file(FormState& state, FileOperation operation) {
  FileCallBlock call{.operation = operation};
  return state.hooks->hook_main_file_io(call);
}

RecordPosition save_record_position(FormState& state) {
  FileCallBlock call{.operation = OP_GET_POSITION};
  state.hooks->hook_main_file_io(call);
  return call.record_position;
}

// The read replaces what is in the record buffer, so a caller that still needs the clerk's entries
// must save them first, as check_record_unchanged does.
FileStatus restore_record_position(FormState& state, RecordPosition position) {
  FileCallBlock call{.operation = OP_GET_DIRECT, .record_position = position};
  return state.hooks->hook_main_file_io(call);
}

std::string current_key(FormState& state) {
  FileCallBlock call{.operation = OP_CURRENT_KEY};
  state.hooks->hook_main_file_io(call);
  return call.key_text;
}

void report_failed_write(FormState& state, FileStatus status) {
  // A duplicate key gets a message of its own on the message row; other statuses go to the general
  // problem display.
  if (status != STATUS_DUPLICATE_KEY) {
    show_record_problem(state.terminal, PROBLEM_FILE_STATUS, status);
    return;
  }
  state.terminal.beep();
  clear_and_show_message(state.terminal, DUPLICATE_MESSAGE);
  state.terminal.wait_any_key();
  clear_message_lines(state.terminal);
}

}  // namespace zemlo
