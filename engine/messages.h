// Messages on the two rows under the form. For any other row see Terminal::show_message_line.
#pragma once

#include <string_view>

#include "runtime/terminal.h"

namespace zemlo {

// Centred on the message row. Gives the place just behind the text.
Position clear_and_show_message(Terminal& terminal, std::string_view message,
                                Ink ink = ERROR_COLORS);

// Drops the keys typed ahead, waits for Enter or Esc and clears the rows again.
void show_message_and_wait(Terminal& terminal, std::string_view message);

// Replaces what the command row says.
void show_bottom_line(Terminal& terminal, std::string_view text);

}  // namespace zemlo
