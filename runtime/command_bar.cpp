/*
 * Draws a row of commands from a template and turns keys into a choice among them. The braces in
 * the template mark the command names, and their order must match that of bar.commands, since one
 * index serves both. Arrow-like keys move the highlight and redraw the row and its prompt;
 * choose_command translates the remaining keys and draws nothing.
 */
#include "runtime/command_bar.h"

#include <algorithm>
#include <string>

#include "platform/text.h"

namespace zemlo {
namespace {

// The position of a letter is the index of its command: "{Add} {Edit}" gives "AE".
std::string command_letters(std::string_view bar_template) {
  std::string letters;
  for (std::size_t at = 0; at + 1 < bar_template.size(); ++at) {
    if (bar_template[at] == '{') letters += to_upper(bar_template[at + 1]);
  }
  return letters;
}

int step_of(Key key) {
  switch (key) {
    case Key::TAB:
    case Key::SPACE:
    case Key::RIGHT: return 1;
    case Key::SHIFT_TAB:
    case Key::BACKSPACE:
    case Key::LEFT: return -1;
    default: return 0;
  }
}

}  // namespace

void show_command_bar(Terminal& terminal, const CommandBar& bar) {
  terminal.blank_row(COMMAND_ROW);
  Position at{COMMAND_ROW, 1};
  Ink ink = MESSAGE_COLORS;
  int command = 0;
  // Braces change the colour and take up no column, so the text closes up around them.
  for (const char& character : bar.bar_template) {
    if (character == '{') {
      ink = command++ == bar.highlighted ? ALTERNATE_COLORS : MESSAGE_COLORS;
    } else if (character == '}') {
      ink = MESSAGE_COLORS;
    } else {
      terminal.print(at, {&character, 1}, ink);
      ++at.column;
    }
  }
}

void show_command_prompt(Terminal& terminal, const CommandBar& bar) {
  const std::string prompt =
      concat("Press <Enter> to ", bar.commands[bar.highlighted].description, ".");
  terminal.blank_row(MESSAGE_ROW, FIELD_COLORS);
  terminal.print({MESSAGE_ROW, 1}, prompt, FIELD_COLORS);
}

bool command_bar_key(Terminal& terminal, CommandBar& bar, Key key) {
  const int step = step_of(key);
  if (step == 0) return false;
  const int count = static_cast<int>(bar.commands.size());
  // Adding the count keeps a step left from the first command above zero: of 4 commands, (0 - 1 +
  // 4) % 4 is 3, the last.
  bar.highlighted = (bar.highlighted + step + count) % count;
  show_command_bar(terminal, bar);
  show_command_prompt(terminal, bar);
  return true;
}

Key choose_command(const CommandBar& bar, Key key) {
  const std::string letters = command_letters(bar.bar_template);
  const char letter = to_upper(character_of(key));
  // The highlighted command is tried first, which settles a shared letter. With the letters "PPE"
  // and E highlighted, P matches twice and is handed back as the key it was.
  if (key == Key::ENTER || letter == letters.at(bar.highlighted)) return bar.highlighted_key();
  return std::ranges::count(letters, letter) == 1 ? bar.commands[letters.find(letter)].key : key;
}

}  // namespace zemlo
