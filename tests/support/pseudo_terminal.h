#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/descriptor.h"

namespace zemlo {

// An 80 x 25 xterm with UTF-8, as far as a program can tell. It keeps no screen and costs next to
// nothing, so it serves where tmux would be too slow or too many. The program is killed with it.
class PseudoTerminal {
 public:
  PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
  ~PseudoTerminal();

  // The command begins with the path of an executable. Variables are given as "NAME=value".
  void start(std::vector<std::string> command, std::vector<std::string> environment = {});
  void type(std::string_view bytes) const;

  // Reads the program's output until `text` has come; false when the program ends first. Throws
  // when it falls silent. Only what changes on the screen is sent, so a text may come in pieces.
  [[nodiscard]] bool shows(std::string_view text) const;
  // Also throws when the program ends.
  void await(std::string_view text) const;

  pid_t program() const { return program_; }
  // Once the program has ended: the signal that ended it, or 0.
  int fatal_signal();

 private:
  Descriptor master_;
  pid_t program_ = 0;
};

}  // namespace zemlo
