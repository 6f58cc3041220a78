#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zemlo {

struct ShellResult {
  int status = 0;
  std::string output;  // standard output and standard error
};

// Runs a command line without a terminal and waits for its end.
ShellResult run_shell(const std::string& command_line);

// The same for an executable of this build.
ShellResult run_executable(std::string_view name, const std::vector<std::string>& arguments = {});

// As one word of a command line.
std::string shell_word(std::string_view text);

}  // namespace zemlo
