#pragma once

#include "engine/form_state.h"

namespace zemlo {

// One pass over the form, in Add, Change or search entry. False when Esc ended it; what was entered
// until then stays in the record buffer.
bool enter_fields(FormState& state);

}  // namespace zemlo
