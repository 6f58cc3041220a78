#pragma once

#include <termios.h>

namespace zemlo {

// While this lives, every key arrives at once, unechoed and untranslated. Only Ctrl+C keeps its
// meaning. Afterwards the terminal has `shell_modes`.
class RawMode {
 public:
  explicit RawMode(const termios& shell_modes);
  RawMode(const RawMode&) = delete;
  RawMode& operator=(const RawMode&) = delete;
  ~RawMode();

  const termios& shell_modes() const { return shell_modes_; }

 private:
  termios shell_modes_;
};

}  // namespace zemlo
