#pragma once

#include <termios.h>

#include <deque>
#include <string>

#include "platform/descriptor.h"
#include "platform/key.h"

namespace zemlo {

// What has been read from the terminal and not yet been asked for.
struct TypeAhead {
  std::deque<Key> keys;
  std::string unfinished;  // the first bytes of one more key
};

// What a program must know to go on with the terminal where the previous one left off. It travels
// apart from the handover block, so that a damaged block does not cost the terminal its modes.
struct TerminalState {
  termios shell_modes{};
  TypeAhead type_ahead;
};

// A program that replaces this one while the result lives finds the state.
[[nodiscard]] Descriptor leave_terminal_state(const TerminalState& state);

// The state the previous program left; for the first program of a run, the terminal as it is now.
// Throws std::runtime_error when there is no terminal.
TerminalState take_terminal_state();

}  // namespace zemlo
