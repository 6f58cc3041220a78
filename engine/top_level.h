#pragma once

#include "engine/form_state.h"

namespace zemlo {

// Offers Add and Search over the blank form until the clerk leaves the program.
void run_top_command_loop(FormState& state);

}  // namespace zemlo
