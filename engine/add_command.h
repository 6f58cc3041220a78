#pragma once

#include "engine/form_state.h"

namespace zemlo {

// One new record after another, on the page as it is painted, until the clerk presses Esc.
void add_records(FormState& state);

}  // namespace zemlo
