#pragma once

#include <optional>
#include <string>

#include "runtime/field.h"
#include "runtime/terminal.h"

namespace zemlo {

// The calculator. Over a number field it starts from `edit_text` and rounds to the field's
// decimals. Gives the result, which fits the field, or nothing after Esc. At a command bar there is
// no field.
std::optional<std::string> hotkey_popup(Terminal& terminal, const Field* field = nullptr,
                                        std::string_view edit_text = "");

}  // namespace zemlo
