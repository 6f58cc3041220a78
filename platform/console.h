#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>

#include "platform/key.h"
#include "platform/screen.h"

namespace zemlo {

// The terminal went away or the run was told to stop. No error trap catches this: nobody is left
// to read a message.
struct ConsoleClosed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The clerk's screen, keyboard and bell. Keys typed ahead are kept in order. Every call that
// touches the keyboard may throw ConsoleClosed.
class Console {
 public:
  virtual ~Console() = default;

  virtual void show(const Screen& screen) = 0;

  // Blocks until a key comes. With a limit, gives nothing when that time has passed without one.
  virtual std::optional<Key> read_key(std::optional<std::chrono::milliseconds> limit) = 0;

  // Never waits. When an Esc has been typed, takes it and leaves every other key waiting.
  virtual bool take_escape() = 0;

  // Drops the keys typed ahead.
  virtual void flush_keyboard() = 0;

  // Returns at once. A terminal has one bell, so this stands for every tone.
  virtual void beep() = 0;
};

}  // namespace zemlo
