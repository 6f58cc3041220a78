#pragma once

#include <optional>
#include <string_view>

#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminal_events.h"
#include "platform/terminal/terminal_state.h"

namespace zemlo {

// The queue of typed keys, and the timing that tells Esc from the start of a sequence.
class Keyboard {
 public:
  Keyboard(KeyDecoder decoder, TypeAhead type_ahead);

  // Takes all that the terminal has sent up to `now`, which may be nothing. False when a keystroke
  // was unknown and has been dropped.
  [[nodiscard]] bool receive(std::string_view input, SteadyClock::time_point now);

  // When to call `receive` again even if nothing comes.
  Deadline deadline() const;

  // An Esc has come, and it is too early to say whether it is the key.
  bool may_hold_escape() const { return type_ahead_.unfinished == "\x1B"; }

  std::optional<Key> take_key();
  bool take_escape();
  void drop_keys() { type_ahead_.keys.clear(); }
  const TypeAhead& type_ahead() const { return type_ahead_; }

 private:
  KeyDecoder decoder_;
  TypeAhead type_ahead_;
  SteadyClock::time_point last_input_ = SteadyClock::now();
};

}  // namespace zemlo
