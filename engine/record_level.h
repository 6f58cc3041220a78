#pragma once

#include <optional>

#include "engine/form_state.h"

namespace zemlo {

// Searches by example, then offers the commands on the record found until the clerk leaves it.
// Gives the place of the bar's last highlight; nothing when no record was found.
std::optional<int> run_search_command(FormState& state);

}  // namespace zemlo
