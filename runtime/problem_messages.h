// The module's own messages. Those that report a failure stay until Esc is pressed, so that keys
// typed ahead for the next record cannot wipe them away unread.
#pragma once

#include <string_view>

#include "platform/record_manager.h"
#include "platform/run_time_error.h"
#include "runtime/terminal.h"

namespace zemlo {

enum RecordProblem {
  PROBLEM_RECORD_CHANGED = 1,
  PROBLEM_FILE_STATUS,
  PROBLEM_NO_NEXT_RECORD,
  PROBLEM_NO_PREVIOUS_RECORD,
};

// On the message row, which is blank again afterwards.
void show_record_problem(Terminal& terminal, RecordProblem problem,
                         FileStatus file_status = STATUS_SUCCESS);

// The error window.
void show_file_error(Terminal& terminal, const RunTimeError& error, std::string_view user_code);

// Reports an error that came while leaving after an earlier one, and gives the key that was
// pressed.
Key wait_for_key(Terminal& terminal, const RunTimeError& error);

}  // namespace zemlo
