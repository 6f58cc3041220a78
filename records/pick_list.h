// A list of lines to choose from, inside a window that the caller has framed.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "runtime/frames.h"

namespace zemlo {

enum class PickMode {
  ONE_LINE,
  NUMBERED_LINE,  // a line may also be chosen by typing its number; Alt+X quits
  SEVERAL_LINES,  // Enter and "+" mark, "-" unmarks, F9 ends
};

enum class KeyVerdict { PASS_TO_LIST, TREAT_AS_ESCAPE };

// Lines count from 1.
struct PickListOptions {
  Box window;
  int list_row = 0;  // the screen row of a page's first line
  int page_rows = 1;
  int text_width = SCREEN_COLUMNS;  // the window cuts a line as well
  Ink highlight_ink = ALTERNATE_COLORS;
  Ink normal_ink = NORMAL_COLORS;
  bool show_prompt = true;
  bool show_legend = true;  // of several lines

  PickMode mode = PickMode::ONE_LINE;
  bool escape_closes = true;

  // F1 (or A, Ins), F2 (or C), F3 (or D, Del) and F9 end the list. Of one line, Enter is F2; of
  // several, F2 and F3 need a marked line.
  bool command_mode = false;

  // To come back to where an earlier pick ended. A line beyond the end is the last line. The page
  // starts at `first_line` if that shows the current line, and otherwise at the current line.
  int current_line = 1;
  int first_line = 0;

  std::set<int> marked_lines;
  bool mark_all = false;

  // Taken before the keyboard is read, and not shown to the handler.
  std::optional<Key> first_key;

  // Sees every key before the list does, with the line under the pointer.
  std::function<KeyVerdict(int line, Key key)> command_key_handler;
};

struct PickResult {
  int line = 0;                // 0 after Esc or Alt+X, and of an empty list
  bool quit = false;           // by Alt+X
  std::optional<Key> command;  // F1, F2 or F3
  Key last_key = Key::ESC;     // as it was typed
  int first_line = 0;          // of the page last shown
  std::set<int> marked_lines;
};

// An empty list returns at once and draws nothing.
PickResult pick_from_list(Terminal& terminal, std::span<const std::string> lines,
                          const PickListOptions& options);

}  // namespace zemlo
