// What can go wrong with the data files, each told so that a clerk knows what to do.
#pragma once

#include <string_view>

#include "platform/run_time_error.h"

struct sqlite3;

namespace zemlo {

// The failure behind a result code that `connection` has just given.
RunTimeError database_failure(sqlite3* connection, int result_code);

// The failure behind an errno.
RunTimeError system_failure(int error_number);

// Each of these takes a sentence that says what was found, and adds the advice.
RunTimeError missing(std::string_view finding);
RunTimeError damage(std::string_view finding);
RunTimeError bad_call(std::string_view finding);

// A file of the installation that this user may not read.
RunTimeError unreadable(std::string_view file_name);

}  // namespace zemlo
