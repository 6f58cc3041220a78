#pragma once

#include "engine/form_state.h"

namespace zemlo {

// Changes the record shown, which must be the main file's current record. Afterwards the entry mode
// is MODE_SEARCH with a record to show, or MODE_NONE.
void run_change_command(FormState& state);

// In place of the command bars, for a file of one record: reads or creates it and changes it.
void run_single_record_mode(FormState& state);

}  // namespace zemlo
