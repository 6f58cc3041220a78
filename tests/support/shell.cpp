/*
 * Runs command lines through popen and returns their output with the exit status; shell_word
 * quotes each piece so that the shell takes it literally.
 */
#include "tests/support/shell.h"

#include <sys/wait.h>

#include <cstdio>
#include <stdexcept>

namespace zemlo {

ShellResult run_shell(const std::string& command_line) {
  // Redirecting the shell itself covers the whole line, not just its last command.
  std::FILE* pipe = popen(("exec </dev/null 2>&1; " + command_line).c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + command_line);
  ShellResult result;
  // An int keeps a 0xFF byte distinct from EOF.
  for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(byte);
  const int ending = pclose(pipe);
  result.status = WIFEXITED(ending) ? WEXITSTATUS(ending) : -1;
  return result;
}

ShellResult run_executable(std::string_view name, const std::vector<std::string>& arguments) {
  std::string command_line = shell_word(ZEMLO_BIN_DIR "/") + shell_word(name);
  for (const std::string& argument : arguments) command_line += " " + shell_word(argument);
  return run_shell(command_line);
}

std::string shell_word(std::string_view text) {
  std::string word = "'";
  // A quote closes the word, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
  for (const char each : text) word += each == '\'' ? "'\\''" : std::string(1, each);
  return word + "'";
}

}  // namespace zemlo
