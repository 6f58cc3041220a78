/*
 * Stands between the program and its screen and console. An ink is looked up in the palette, and
 * the print and blank calls all end in the same call of the screen object. The waits refresh
 * before they read, so what was printed just before a wait is in sight while it lasts.
 */
#include "runtime/terminal.h"

#include <algorithm>

#include "platform/text.h"

namespace zemlo {

Colors Terminal::colors(Ink ink) const {
  switch (ink) {
    case SCREEN_COLORS: return palette_.screen_colors;
    case ALTERNATE_COLORS: return palette_.alternate_colors;
    case FIELD_COLORS: return palette_.field_colors;
    case ERROR_COLORS: return palette_.error_colors;
    case MESSAGE_COLORS: return palette_.message_colors;
    // The return below also serves a value outside the enumerators.
    case NORMAL_COLORS: break;
  }
  return palette_.normal_colors;
}

void Terminal::print(Position at, std::string_view text, Ink ink) { print(at, text, colors(ink)); }

void Terminal::print(Position at, std::string_view text, Colors colors) {
  screen_.print(at, text, colors);
}

void Terminal::blank(Position at, int width, Ink ink) { print(at, fit("", width), ink); }

void Terminal::blank_row(int row, Ink ink) { blank({row, 1}, LINE_WIDTH, ink); }

void Terminal::clear_screen() { screen_.clear(palette_.normal_colors); }

Position Terminal::show_message_line(int row, std::string_view text, Ink ink) {
  // Columns count from 1: on 80 columns a text of 20 starts at 31, and one that is too wide starts
  // at 1.
  const Position start{row, std::max((SCREEN_COLUMNS - length_of(text)) / 2, 0) + 1};
  print(start, text, ink);
  return start.right(length_of(text));
}

Key Terminal::wait_any_key() {
  refresh();
  // Without a limit a key has to come; value() would throw if none did.
  return console_.read_key(std::nullopt).value();
}

std::optional<Key> Terminal::wait_any_key(std::chrono::milliseconds limit) {
  refresh();
  return console_.read_key(limit);
}

Key Terminal::wait_enter_or_escape() {
  for (;;) {
    const Key key = wait_any_key();
    if (key == Key::ENTER || key == Key::ESC) return key;
    beep();
  }
}

void clear_message_lines(Terminal& terminal) {
  // Cleared over SCREEN_COLUMNS, the width in which show_message_line centers its text.
  terminal.blank({COMMAND_ROW, 1}, SCREEN_COLUMNS);
  terminal.blank({MESSAGE_ROW, 1}, SCREEN_COLUMNS);
}

}  // namespace zemlo
