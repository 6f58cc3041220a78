/*
 * Waits at a command bar until a key does more than move the highlight, then hands the chosen key
 * back for the caller to act on. Keys that the bar itself uses up never leave the wait. The other
 * functions serve a caller with the key it got: one answers the help and pop-up keys, the other
 * works out which page to turn to.
 */
#include "engine/command_keys.h"

#include <chrono>

#include "engine/help.h"
#include "engine/messages.h"
#include "engine/program_hooks.h"
#include "platform/code_page.h"
#include "runtime/help_windows.h"
#include "runtime/hotkey_popup.h"

namespace zemlo {
namespace {

constexpr std::chrono::seconds HINT_INTERVAL{7};

void show_command_hint(Terminal& terminal) {
  const std::string arrow = cp437("────►");
  const Position at{MESSAGE_ROW, 1};
  terminal.blank_row(MESSAGE_ROW, FIELD_COLORS);
  terminal.print(at, arrow, Colors{YELLOW, BLACK}.blink());
  terminal.print(
      at.right(length_of(arrow)),
      cp437(" Use <Tab>, <Space>, <Backspace>, <←> or <→> to change to another command."),
      FIELD_COLORS);
}

Key wait_with_hint(Terminal& terminal, const CommandBar& bar) {
  // The prompt is already up when the wait starts, so the hint comes first, after 7 seconds, and
  // the prompt returns after 14.
  for (bool hint_shown = false;; hint_shown = !hint_shown) {
    if (const std::optional<Key> key = terminal.wait_any_key(HINT_INTERVAL)) return *key;
    hint_shown ? show_command_prompt(terminal, bar) : show_command_hint(terminal);
  }
}

}  // namespace

Key read_command_key(FormState& state, CommandBar& bar, bool hint_active) {
  Terminal& terminal = state.terminal;
  // A reference into the entry state: a handler of EVENT_COMMAND_KEY that changes the key there
  // changes what the bar is given.
  Key& key = state.entry.command_key;
  clear_message_lines(terminal);
  show_command_bar(terminal, bar);
  show_command_prompt(terminal, bar);
  do {
    key = hint_active ? wait_with_hint(terminal, bar) : terminal.wait_any_key();
    raise_event(state, EVENT_COMMAND_KEY);
  } while (command_bar_key(terminal, bar, key));
  clear_message_lines(terminal);
  return choose_command(bar, key);
}

bool run_common_command(FormState& state, Key key) {
  const HotKeys& hot_keys = state.settings.hot_keys;
  if (key == Key::QUESTION_MARK || key == Key::END) {
    show_program_help(state.terminal, open_help_file(state).entry(PROGRAM_HELP));
  } else if (key == hot_keys.popup || key == hot_keys.second_popup) {
    hotkey_popup(state.terminal);
  } else {
    state.terminal.beep();
    state.terminal.flush_keyboard();
    return false;
  }
  return true;
}

void turn_page(Form& form, Key page_key) {
  const int page_count = form.last_page() + 1;
  // Going back adds page_count - 1 instead of subtracting 1, which keeps the remainder from
  // turning negative: with 3 pages, PgUp on page 0 gives (0 + 2) % 3 = 2.
  const int step = page_key == Key::PAGE_DOWN ? 1 : page_count - 1;
  form.current_page = (form.current_page + step) % page_count;
}

}  // namespace zemlo
