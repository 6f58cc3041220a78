/*
 * Runs one visit to a pick list as a loop from key to result. A key goes first to the number
 * entry, then through its keypad and marking meanings, and is then tested as an escape, a command
 * or an ending; what is left moves the view. PickListView holds the pointer, the page and the
 * marks, Picker the typed number, the last key and the command, and the result is put together
 * from both.
 */
#include "records/pick_list.h"

#include <utility>

#include "platform/text.h"
#include "records/pick_list_view.h"

namespace zemlo {
namespace {

constexpr Key MARK = key_of('+');
constexpr Key UNMARK = key_of('-');

// The numeric keypad moves the pointer whether Num Lock is on or off.
Key keypad_meaning(Key key) {
  // In a numbered list the digits do not get this far, because run() offers them to the number
  // entry first.
  switch (character_of(key)) {
    case '0': return Key::INS;
    case '1': return Key::END;
    case '2': return Key::DOWN;
    case '3': return Key::PAGE_DOWN;
    case '7': return Key::HOME;
    case '8': return Key::UP;
    case '9': return Key::PAGE_UP;
    case '.': return Key::DEL;
    default: return key;
  }
}

std::optional<Key> map_list_command_key(Key key) {
  const char letter = to_upper(character_of(key));
  if (key == Key::F1 || key == Key::INS || letter == 'A') return Key::F1;
  if (key == Key::F2 || key == Key::ENTER || letter == 'C') return Key::F2;
  if (key == Key::F3 || key == Key::DEL || letter == 'D') return Key::F3;
  return std::nullopt;
}

// One visit to the list: turns keys into moves of the view until one of them ends it.
class Picker {
 public:
  Picker(Terminal& terminal, std::span<const std::string> lines, const PickListOptions& options)
      : terminal_(terminal),
        options_(options),
        view_(terminal, lines, options),
        waiting_key_(options.first_key) {}

  PickResult run() {
    for (;;) {
      const Key typed = next_key();
      // Must come before the keypad mapping, which would turn a typed "1" into End and "8" into
      // Up.
      if (numbered() && edit_typed_number(typed)) continue;
      // The keypad goes first so that both meanings can apply: in a marking list without commands
      // "." becomes Del and then UNMARK.
      const Key key = marking_meaning(keypad_meaning(typed));
      if (escapes(key)) return result(0);
      command_ = command_of(key);
      if (command_ || completes(key)) return result(chosen_line());
      move(key);
    }
  }

 private:
  bool numbered() const { return options_.mode == PickMode::NUMBERED_LINE; }
  bool several_lines() const { return options_.mode == PickMode::SEVERAL_LINES; }
  bool quits(Key key) const { return numbered() && key == Key::ALT_X; }
  bool escapes(Key key) const { return quits(key) || (key == Key::ESC && options_.escape_closes); }

  // Of several lines Enter only marks, so F9 must end such a list even without commands.
  bool completes(Key key) const {
    return key == Key::ENTER || (key == Key::F9 && (options_.command_mode || several_lines()));
  }

  Key next_key() {
    // The exchange empties the slot, so the first key is served once and later calls wait for the
    // keyboard.
    if (const std::optional<Key> key = std::exchange(waiting_key_, std::nullopt)) {
      return last_key_ = *key;
    }
    last_key_ = terminal_.wait_any_key();
    const auto& handler = options_.command_key_handler;
    const bool escape =
        handler && handler(view_.current_line(), last_key_) == KeyVerdict::TREAT_AS_ESCAPE;
    // last_key_ keeps the key as typed, so the caller can tell which one the handler turned into
    // Esc. The verdict closes the list only if escape_closes is set.
    return escape ? Key::ESC : last_key_;
  }

  // False for a key that is no part of a number.
  bool edit_typed_number(Key key) {
    const char digit = character_of(key);
    if (digit >= '0' && digit <= '9') {
      // A third digit starts a new number: "12" and then "3" leaves "3".
      if (typed_number_.size() == 2) typed_number_.clear();
      typed_number_ += digit;
    } else if (key != Key::BACKSPACE) {
      return false;
    } else if (!typed_number_.empty()) {
      typed_number_.pop_back();
    }
    // Backspace with nothing typed also comes here and is used up.
    view_.show_typed_number(typed_number_);
    return true;
  }

  Key marking_meaning(Key key) const {
    if (!several_lines()) return key;
    if (key == Key::ENTER) return MARK;
    // With commands, Ins and Del must stay as they are, for they stand for F1 and F3.
    if (options_.command_mode) return key;
    if (key == Key::INS) return MARK;
    return key == Key::DEL ? UNMARK : key;
  }

  std::optional<Key> command_of(Key key) const {
    if (!options_.command_mode) return std::nullopt;
    const std::optional<Key> command = map_list_command_key(key);
    const bool nothing_to_work_on = several_lines() && view_.marked_lines().empty();
    // A refused F2 or F3 does not end the list; the key goes on to the remaining tests.
    if (nothing_to_work_on && command != Key::F1) return std::nullopt;
    return command;
  }

  void move(Key key) {
    switch (key) {
      case Key::UP: return view_.step_list_back();
      case Key::DOWN: return view_.step_list_forward();
      case Key::PAGE_UP: return view_.page_list_up();
      case Key::PAGE_DOWN: return view_.page_list_down();
      case Key::HOME: return view_.move_list_highlight(view_.first_line());
      case Key::END: return view_.move_list_highlight(view_.last_line());
      default: break;
    }
    if (several_lines() && (key == MARK || key == UNMARK)) {
      return view_.toggle_list_line_selection(key == MARK);
    }
    const char letter = to_upper(character_of(key));
    // A, C and D stay reserved even when command_of() has refused them, so they do not search for
    // a line.
    const bool means_command = options_.command_mode && map_list_command_key(key);
    if (letter >= 'A' && letter <= 'Z' && !means_command) view_.find_list_line_by_letter(letter);
  }

  int chosen_line() const {
    const int typed = integer_value(typed_number_);
    return typed >= 1 && typed <= view_.line_count() ? typed : view_.current_line();
  }

  PickResult result(int line) const {
    return {.line = line,
            .quit = quits(last_key_),
            .command = command_,
            .last_key = last_key_,
            .first_line = view_.first_line(),
            .marked_lines = view_.marked_lines()};
  }

  Terminal& terminal_;
  const PickListOptions& options_;
  PickListView view_;
  std::optional<Key> waiting_key_;
  Key last_key_ = Key::ESC;
  std::optional<Key> command_;
  std::string typed_number_;
};

}  // namespace

PickResult pick_from_list(Terminal& terminal, std::span<const std::string> lines,
                          const PickListOptions& options) {
  // The view clamps its current line between 1 and the line count, which is undefined for a count
  // of 0.
  if (lines.empty()) return {};
  return Picker(terminal, lines, options).run();
}

}  // namespace zemlo
