/*
 * Edits one line on the screen until a key ends it. The text keeps its full width throughout,
 * padded with blanks, and the cursor runs from 0 to one place past the last character. Each key is
 * tried as a special key of the caller, then as an ending, then as a character or an editing key;
 * what none of them accepts causes a beep. The LineEdit holds the edited text afterwards, and the
 * outcome tells how the edit ended.
 */
#include "runtime/field_editor.h"

#include <algorithm>

#include "platform/text.h"

namespace zemlo {
namespace {

// Nothing means that the key does not end the edit and is still to be tried as typing.
std::optional<EditOutcome> ending_of(Key key) {
  const auto done = [key](ExitKey exit_key) { return EditOutcome{EDIT_DONE, exit_key, key}; };
  switch (key) {
    case Key::ENTER:
    case Key::TAB: return done(EXIT_NEXT);
    case Key::CTRL_HOME: return done(EXIT_TOP_OF_PAGE);
    case Key::UP:
    case Key::SHIFT_TAB: return done(EXIT_PREVIOUS);
    case Key::F9: return done(EXIT_COMPLETED);
    case Key::PAGE_DOWN: return done(EXIT_PAGE_DOWN);
    case Key::PAGE_UP: return done(EXIT_PAGE_UP);
    case Key::DOWN: return done(EXIT_SKIP_ROW);
    case Key::F10: return EditOutcome{EDIT_DUPLICATE, EXIT_NEXT, key};
    case Key::ESC: return EditOutcome{EDIT_ESCAPE, EXIT_NEXT, key};
    default: return std::nullopt;
  }
}

void empty(LineEdit& line) {
  std::ranges::fill(line.edit_text, ' ');
  line.cursor = 0;
}

void delete_at_cursor(LineEdit& line) {
  if (line.cursor == length_of(line.edit_text)) return;
  // The blank added at the end keeps the width.
  line.edit_text.erase(line.cursor, 1).push_back(' ');
}

// Frees the column under the cursor. Only a blank may be pushed out: at the end, or else, for a
// right-justified amount, at the front.
bool make_room(LineEdit& line) {
  std::string& text = line.edit_text;
  if (line.cursor < length_of(text) && text.back() == ' ') {
    text.insert(line.cursor, 1, ' ').pop_back();
    return true;
  }
  // Typing at the end of "  12" comes here: the text shifts to " 12 " and the cursor steps back
  // from 4 to 3, so a 3 then gives " 123".
  if (line.cursor == 0 || text.front() != ' ') return false;
  text.insert(line.cursor, 1, ' ').erase(0, 1);
  --line.cursor;
  return true;
}

// False when the field has no room for it.
bool type_character(LineEdit& line, char character) {
  // The first character typed over an offered value clears it, while a cursor key keeps it for
  // editing.
  if (line.replacing) empty(line);
  // Room is made before the test for the end, because it may bring the cursor back from there.
  if (line.inserting && !make_room(line)) return false;
  if (line.cursor == length_of(line.edit_text)) return false;
  line.edit_text[line.cursor++] = line.upper_case ? to_upper(character) : character;
  return true;
}

// False for a key that does not edit.
bool apply_editing_key(LineEdit& line, Key key) {
  switch (key) {
    case Key::LEFT: line.cursor = std::max(line.cursor - 1, 0); break;
    case Key::RIGHT: line.cursor = std::min(line.cursor + 1, length_of(line.edit_text)); break;
    case Key::HOME: line.cursor = 0; break;
    case Key::END: line.cursor = length_of(trim_right(line.edit_text)); break;
    case Key::INS: line.inserting = !line.inserting; break;
    case Key::DEL: delete_at_cursor(line); break;
    case Key::CTRL_U: empty(line); break;
    case Key::BACKSPACE:
      // At the start of the line the key does nothing, but it counts as accepted and does not
      // beep.
      if (line.cursor == 0) break;
      --line.cursor;
      delete_at_cursor(line);
      break;
    default: return false;
  }
  return true;
}

void show_line(Terminal& terminal, const LineEdit& line) {
  if (line.concealed) {
    terminal.blank(line.at, length_of(line.edit_text), FIELD_COLORS);
  } else {
    terminal.print(line.at, line.edit_text, FIELD_COLORS);
  }
}

Key wait_in_line(Terminal& terminal, const LineEdit& line) {
  // A cursor that moved would tell an onlooker how long a concealed word is.
  const int column = line.at.column + (line.concealed ? 0 : line.cursor);
  // A line on row 0 has no place on the screen and gets no cursor. The column is capped because
  // the cursor may stand past a field that reaches the right edge.
  if (line.at.row > 0) terminal.screen().cursor = {line.at.row, std::min(column, SCREEN_COLUMNS)};
  const Key key = terminal.wait_any_key();
  terminal.screen().cursor.reset();
  return key;
}

}  // namespace

EditOutcome edit_field_line(Terminal& terminal, LineEdit& line) {
  show_line(terminal, line);
  for (;;) {
    const Key key = wait_in_line(terminal, line);
    // Tested first, so a caller can claim even a key that would otherwise end the edit or be
    // typed.
    if (std::ranges::count(line.special_keys, key) > 0) return {EDIT_SPECIAL_KEY, EXIT_NEXT, key};
    if (const std::optional<EditOutcome> ending = ending_of(key)) return *ending;

    const char character = character_of(key);
    if (!(character != '\0' ? type_character(line, character) : apply_editing_key(line, key))) {
      terminal.beep();
      continue;
    }
    // After one accepted key further typing adds to the line. In answer mode each character
    // replaces the last.
    line.replacing = line.answer_mode;
    show_line(terminal, line);
    // An answer needs no Enter: the character itself ends the edit.
    if (line.answer_mode && character != '\0') return {EDIT_DONE, EXIT_NEXT, key};
  }
}

// Enter, or another key that ends with EDIT_DONE such as Up, accepts the character on display.
// Esc, F10 and a special key give nothing.
std::optional<char> edit_answer(Terminal& terminal, Position at, char offered) {
  LineEdit line{.edit_text = {offered}, .at = at, .upper_case = true, .answer_mode = true};
  if (edit_field_line(terminal, line).edit_result != EDIT_DONE) return std::nullopt;
  return line.edit_text.front();
}

}  // namespace zemlo
