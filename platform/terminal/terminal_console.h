#pragma once

#include "platform/console.h"
#include "platform/terminal/display.h"
#include "platform/terminal/keyboard.h"
#include "platform/terminal/raw_mode.h"
#include "platform/terminal/terminal_events.h"
#include "platform/terminal/terminal_state.h"

namespace zemlo {

// The console on the terminal of this process, which has one at most. The terminal is restored
// when the console is destroyed; a program that replaces this one takes that duty over.
class TerminalConsole final : public Console {
 public:
  explicit TerminalConsole(const TerminalState& state);

  void show(const Screen& screen) override { display_.show(screen); }
  // While the window is too small the keys wait: the clerk could not see what they do.
  std::optional<Key> read_key(std::optional<std::chrono::milliseconds> limit) override;
  bool take_escape() override;
  void flush_keyboard() override;
  void beep() override { display_.ring_bell(); }

  // For the next program.
  TerminalState state() const { return {raw_mode_.shell_modes(), keyboard_.type_ahead()}; }

 private:
  // Deals with the next thing the terminal reports. False when it sent no input.
  bool attend(Deadline deadline);

  TerminalEvents events_;
  RawMode raw_mode_;
  Display display_;
  Keyboard keyboard_;
};

}  // namespace zemlo
