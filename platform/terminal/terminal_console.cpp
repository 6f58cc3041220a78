/*
 * Joins signals, raw mode, display and keyboard into one console, with `attend` as the single step
 * that waits for an event and passes it on. The order of the members matters: signals are held
 * back before the terminal turns raw, and the display exists before terminfo is asked for key
 * sequences.
 */
#include "platform/terminal/terminal_console.h"

#include <algorithm>

#include "platform/terminal/terminal_description.h"

namespace zemlo {
namespace {

// An empty Deadline means never, yet std::min would rank it before every time point.
Deadline earlier(Deadline one, Deadline other) {
  if (one && other) return std::min(one, other);
  return one ? one : other;
}

}  // namespace

TerminalConsole::TerminalConsole(const TerminalState& state)
    : raw_mode_(state.shell_modes),
      display_(choose_character_set(state.shell_modes)),
      keyboard_(KeyDecoder(described_key_sequences()), state.type_ahead) {}

std::optional<Key> TerminalConsole::read_key(std::optional<std::chrono::milliseconds> limit) {
  const Deadline deadline = limit ? Deadline(SteadyClock::now() + *limit) : std::nullopt;
  const auto key_is_ready = [this] {
    return !display_.is_too_small() && !keyboard_.type_ahead().keys.empty();
  };
  // The body runs before the limit is tested, so a limit of zero still looks at the terminal once.
  do {
    // Even with keys waiting, a signal must not go unnoticed.
    attend(key_is_ready() ? SteadyClock::now() : earlier(deadline, keyboard_.deadline()));
    if (key_is_ready()) return keyboard_.take_key();
  } while (!deadline || SteadyClock::now() < *deadline);
  return std::nullopt;
}

bool TerminalConsole::take_escape() {
  attend(SteadyClock::now());
  return keyboard_.take_escape();
}

// The input is read rather than discarded, so that no sequence is cut in two.
void TerminalConsole::flush_keyboard() {
  while (attend(SteadyClock::now())) continue;
  // A lone Esc may be the start of a sequence still on its way. Longer unfinished bytes survive
  // `drop_keys`, so that their remainder can still join them.
  if (keyboard_.may_hold_escape()) attend(keyboard_.deadline());
  keyboard_.drop_keys();
}

bool TerminalConsole::attend(Deadline deadline) {
  const TerminalEvent event = events_.wait(deadline);
  if (!keyboard_.receive(event.input, SteadyClock::now())) beep();
  if (event.resized) display_.fit_to_window();
  return !event.input.empty();
}

}  // namespace zemlo
