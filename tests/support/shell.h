#pragma once

#include <string>
#include <string_view>

namespace zemlo {

struct ShellResult {
  int status = 0;
  std::string output;  // standard output and standard error
};

// Runs a command line without a terminal and waits for its end.
ShellResult run_shell(const std::string& command_line);

// As one word of a command line.
std::string shell_word(std::string_view text);

}  // namespace zemlo
