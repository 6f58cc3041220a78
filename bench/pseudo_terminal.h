#pragma once

#include <sys/types.h>

#include <string_view>

#include "platform/descriptor.h"

namespace zemlo {

// An 80 x 25 xterm with UTF-8, as far as a program can tell. The program is killed with it.
class PseudoTerminal {
 public:
  PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
  ~PseudoTerminal();

  void start(const char* executable);
  void type(std::string_view bytes) const;

  // Reads the program's output until `text` has come. Throws when it does not come.
  void await(std::string_view text) const;

 private:
  Descriptor master_;
  pid_t program_ = 0;
};

}  // namespace zemlo
