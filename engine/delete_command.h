#pragma once

#include "engine/form_state.h"

namespace zemlo {

// Asks, then deletes the record shown, which must be the main file's current record. The entry mode
// becomes MODE_NONE when no record is left to show.
void run_delete_command(FormState& state);

}  // namespace zemlo
