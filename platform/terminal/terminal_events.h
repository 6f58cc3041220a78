#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/descriptor.h"

namespace zemlo {

using SteadyClock = std::chrono::steady_clock;

// Empty means never.
using Deadline = std::optional<SteadyClock::time_point>;

struct TerminalEvent {
  std::string input;
  bool resized = false;
};

// The one place where a program waits for its terminal.
//
// The signals that end a run are held back from now on, in the programs that follow too, and are
// noticed only here. So they never cut a write to the files short, nor strike between programs.
class TerminalEvents {
 public:
  TerminalEvents();

  // An event with nothing in it when the deadline came first. Throws ConsoleClosed.
  TerminalEvent wait(Deadline deadline) const;

 private:
  Descriptor signals_;
};

}  // namespace zemlo
