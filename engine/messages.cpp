/*
 * Shows messages under the form, clearing the old text first so that no rest of a longer one
 * remains.
 */
#include "engine/messages.h"

namespace zemlo {

Position clear_and_show_message(Terminal& terminal, std::string_view message, Ink ink) {
  clear_message_lines(terminal);
  return terminal.show_message_line(MESSAGE_ROW, message, ink);
}

void show_message_and_wait(Terminal& terminal, std::string_view message) {
  clear_and_show_message(terminal, message);
  // Dropped after the message is up, so that a key typed ahead cannot dismiss it unread.
  terminal.flush_keyboard();
  terminal.wait_enter_or_escape();
  clear_message_lines(terminal);
}

void show_bottom_line(Terminal& terminal, std::string_view text) {
  terminal.blank_row(COMMAND_ROW);
  terminal.show_message_line(COMMAND_ROW, text, MESSAGE_COLORS);
}

}  // namespace zemlo
