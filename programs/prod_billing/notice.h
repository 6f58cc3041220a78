#pragma once

#include <string_view>

#include "runtime/terminal.h"

namespace zemlo {

// The free row between a production form and the command row.
constexpr int NOTE_ROW = 23;

// A message that the clerk has to acknowledge.
struct Notice {
  std::string_view text;
  int row = NOTE_ROW;
  Ink ink = ERROR_COLORS;
  bool beep = true;
};

// Drops the keys typed ahead, waits for Enter or Esc and blanks the row again.
void show_notice(Terminal& terminal, const Notice& notice);

// Replaces what the note row says, and does not wait.
void show_note(Terminal& terminal, std::string_view text, Ink ink = NORMAL_COLORS);

// Beeps and waits for a key that is pressed after the beep.
void beep_and_wait(Terminal& terminal);

}  // namespace zemlo
