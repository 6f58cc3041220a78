// The engine's operations on the main file, all of them through hook_main_file_io.
#pragma once

#include <string>

#include "engine/form_state.h"

namespace zemlo {

FileStatus access_main_file(FormState& state, FileOperation operation);

// Of the current record.
RecordPosition save_record_position(FormState& state);
FileStatus restore_record_position(FormState& state, RecordPosition position);

// The key of what the buffer now holds.
std::string current_key(FormState& state);

// Tells the clerk why a write failed.
void report_failed_write(FormState& state, FileStatus status);

}  // namespace zemlo
