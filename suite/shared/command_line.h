// The command lines of the suite's tools, and what is wrong with one, in our own words.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}  // namespace CLI

namespace zemlo {

constexpr int EXIT_USAGE = 2;  // the command line is not one that the command takes

// What() names what is wrong in a sentence without its full stop.
class UsageError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Takes `arguments`, first to last, into what `command` has bound to them. Throws UsageError
// for a command line that it does not take, and lets CLI::Success through when help is asked for.
// A command with subcommands runs one of them.
void parse_command_line(CLI::App& command, const std::vector<std::string>& arguments);

// The line that ends such a run: "zemlo-files: DIR is required. See zemlo-files --help."
std::string usage_line(std::string_view command, const UsageError& error);

}  // namespace zemlo
