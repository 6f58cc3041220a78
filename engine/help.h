#pragma once

#include <optional>
#include <string>

#include "engine/form_state.h"

namespace zemlo {

// The help file of the form in use. It is tried once in a run.
const HelpFile& open_help_file(FormState& state);

// Help for the field being edited, as `key` asks for it. Gives the value picked, if any.
std::optional<std::string> show_help_popup(FormState& state, const Field& field,
                                           std::string_view edit_text, Key key);

}  // namespace zemlo
