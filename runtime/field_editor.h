#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/terminal.h"

namespace zemlo {

enum EditResult {
  EDIT_DONE,         // see the exit key
  EDIT_ESCAPE,       // Esc
  EDIT_DUPLICATE,    // F10
  EDIT_SPECIAL_KEY,  // help or the pop-up was asked for
};

enum ExitKey {
  EXIT_REEDIT = -1,  // set by the engine
  EXIT_NEXT = 0,
  EXIT_TOP_OF_PAGE,
  EXIT_PREVIOUS,
  EXIT_COMPLETED,
  EXIT_PAGE_DOWN,
  EXIT_PAGE_UP,
  EXIT_SKIP_ROW,
};

inline bool goes_backward(ExitKey exit_key) {
  return exit_key == EXIT_TOP_OF_PAGE || exit_key == EXIT_PREVIOUS || exit_key == EXIT_PAGE_UP;
}

// One input. It outlives a call of the editor, so that typing goes on where help interrupted it.
struct LineEdit {
  std::string edit_text;  // its length is the width of the input, and stays so
  Position at;
  bool upper_case = false;
  bool concealed = false;
  bool answer_mode = false;  // the first character ends the input
  std::vector<Key> special_keys;

  int cursor = 0;  // from 0; equal to the width once the last column has been typed
  bool replacing = true;
  bool inserting = false;
};

struct EditOutcome {
  EditResult edit_result = EDIT_DONE;
  ExitKey exit_key = EXIT_NEXT;
  Key key = Key::ENTER;  // the key that ended the input
};

EditOutcome edit_field_line(Terminal& terminal, LineEdit& line);

// A one-key answer, in capitals. Nothing when it was left with Esc or F10.
std::optional<char> edit_answer(Terminal& terminal, Position at, char offered = ' ');

}  // namespace zemlo
