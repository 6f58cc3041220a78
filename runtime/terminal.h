// What the programs draw on and read keys from.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "platform/console.h"
#include "platform/installation_settings.h"

namespace zemlo {

// The colour pairs of the installation, by what they are for.
enum Ink {
  SCREEN_COLORS,
  ALTERNATE_COLORS,
  NORMAL_COLORS,
  FIELD_COLORS,
  ERROR_COLORS,
  MESSAGE_COLORS
};

// The two rows under the form.
constexpr int COMMAND_ROW = 24;
constexpr int MESSAGE_ROW = 25;

// Rows are blanked up to this column.
constexpr int LINE_WIDTH = 79;

// Drawing goes to a screen in memory, which the clerk sees whenever a key is awaited.
class Terminal {
 public:
  Terminal(Console& console, const Palette& palette) : console_(console), palette_(palette) {}

  const Palette& palette() const { return palette_; }
  Colors colors(Ink ink) const;
  Screen& screen() { return screen_; }

  void print(Position at, std::string_view text, Ink ink = NORMAL_COLORS);
  void print(Position at, std::string_view text, Colors colors);
  void blank(Position at, int width, Ink ink = NORMAL_COLORS);
  void blank_row(int row, Ink ink = NORMAL_COLORS);
  void clear_screen();

  // Centres the text and leaves the rest of the row alone. Gives the place just behind the text.
  Position show_message_line(int row, std::string_view text, Ink ink);

  // Shows the screen now: for a notice that stands while the program works.
  void refresh() { console_.show(screen_); }

  Key wait_any_key();
  std::optional<Key> wait_any_key(std::chrono::milliseconds limit);
  // Every other key beeps.
  Key wait_enter_or_escape();
  bool take_escape() { return console_.take_escape(); }
  void flush_keyboard() { console_.flush_keyboard(); }
  void beep() { console_.beep(); }

 private:
  Console& console_;
  Palette palette_;
  Screen screen_;
};

// Blanks the two rows under the form.
void clear_message_lines(Terminal& terminal);

// Puts back, when it goes out of scope, whatever a window covered meanwhile.
class SavedScreen {
 public:
  explicit SavedScreen(Terminal& terminal) : terminal_(terminal), saved_(terminal.screen()) {}
  SavedScreen(const SavedScreen&) = delete;
  SavedScreen& operator=(const SavedScreen&) = delete;
  ~SavedScreen() { terminal_.screen() = saved_; }

 private:
  Terminal& terminal_;
  Screen saved_;
};

}  // namespace zemlo
