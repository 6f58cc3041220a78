/*
 * Hands the shell's modes and the type-ahead from one program to the next as a parcel. Both sides
 * rely on the same item order, the same termios layout and the same numbering of Key.
 */
#include "platform/terminal/terminal_state.h"

#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "platform/chaining/parcel.h"
#include "platform/text.h"

namespace zemlo {
namespace {

// The items of the parcel. The keys follow, one item each.
enum Item { SHELL_MODES, UNFINISHED_KEY, FIRST_KEY };

}  // namespace

Descriptor leave_terminal_state(const TerminalState& state) {
  Parcel parcel(FIRST_KEY);
  parcel[SHELL_MODES].assign(reinterpret_cast<const char*>(&state.shell_modes), sizeof(termios));
  parcel[UNFINISHED_KEY] = state.type_ahead.unfinished;
  for (const Key key : state.type_ahead.keys) {
    parcel.push_back(std::to_string(static_cast<int>(key)));
  }
  return leave_parcel(TERMINAL_SLOT, parcel);
}

TerminalState take_terminal_state() {
  TerminalState state;
  // Read even when a parcel is waiting, so that there are modes to fall back on.
  if (tcgetattr(STDIN_FILENO, &state.shell_modes) != 0 || isatty(STDOUT_FILENO) == 0) {
    throw std::runtime_error("this program needs a terminal for its input and its output");
  }
  const Parcel parcel = take_parcel(TERMINAL_SLOT).value_or(Parcel());
  // A missing parcel counts as an empty one. It, or modes of the wrong size, leaves the modes just
  // read and no keys.
  if (parcel.size() < FIRST_KEY || parcel[SHELL_MODES].size() != sizeof(termios)) return state;

  // The terminal may still be in the previous program's raw mode, so the modes handed over replace
  // those just read.
  std::memcpy(&state.shell_modes, parcel[SHELL_MODES].data(), sizeof(termios));
  state.type_ahead.unfinished = parcel[UNFINISHED_KEY];
  for (const std::string& key : std::span(parcel).subspan(FIRST_KEY)) {
    state.type_ahead.keys.push_back(static_cast<Key>(integer_value(key)));
  }
  return state;
}

}  // namespace zemlo
