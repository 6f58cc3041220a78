#pragma once

#include <optional>
#include <string>

#include "engine/form_state.h"

namespace zemlo {

struct FieldInput {
  std::string edit_text;
  ExitKey exit_key = EXIT_NEXT;
};

// The value that a pass gets for a field: typed, stamped, or taken as it stands. Nothing after Esc.
std::optional<FieldInput> dispatch_field_input(FormState& state, Field& field);

}  // namespace zemlo
