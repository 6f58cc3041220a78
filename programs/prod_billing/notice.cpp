/*
 * Prints messages on a single row. Notices hold the program until the clerk answers, while notes
 * stay on the screen and let it go on.
 */
#include "programs/prod_billing/notice.h"

namespace zemlo {

void show_notice(Terminal& terminal, const Notice& notice) {
  terminal.blank_row(notice.row);
  terminal.show_message_line(notice.row, notice.text, notice.ink);
  if (notice.beep) terminal.beep();
  // Dropping the keys after the text is shown keeps earlier typing from acknowledging it unseen.
  terminal.flush_keyboard();
  terminal.wait_enter_or_escape();
  terminal.blank_row(notice.row);
}

void show_note(Terminal& terminal, std::string_view text, Ink ink) {
  terminal.blank_row(NOTE_ROW);
  terminal.print({NOTE_ROW, 1}, text, ink);
}

void beep_and_wait(Terminal& terminal) {
  terminal.beep();
  terminal.flush_keyboard();
  terminal.wait_any_key();
}

}  // namespace zemlo
