#include "suite/shared/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "platform/text.h"

namespace zemlo {
namespace {

// The command and the subcommand that was chosen, if any: the ones whose arguments were read.
std::vector<const CLI::App*> commands_read(const CLI::App& command) {
  std::vector<const CLI::App*> read{&command};
  for (const CLI::App* subcommand : command.get_subcommands()) read.push_back(subcommand);
  return read;
}

std::string full_name(const CLI::App& command) {
  const CLI::App* parent = command.get_parent();
  return parent ? concat(full_name(*parent), " ", command.get_name()) : command.get_name();
}

// "init, load and dump"
std::string listed(const std::vector<std::string>& names) {
  std::string list;
  for (std::size_t at = 0; at < names.size(); ++at) {
    const bool last = at + 1 == names.size();
    list += concat(at == 0 ? "" : last ? " and " : ", ", names[at]);
  }
  return list;
}

bool looks_like_option(std::string_view argument) {
  return argument.size() > 1 && argument.starts_with('-');
}

// The option as it is written on the line, without a value that follows an "=".
std::string_view option_part(std::string_view argument) {
  return argument.substr(0, argument.find('='));
}

// The first option on the line that the commands know, among their flags or among the options
// that take a value.
const CLI::Option* written_option(const std::vector<const CLI::App*>& commands,
                                  const std::vector<std::string>& arguments, bool is_flag) {
  for (const std::string& argument : arguments) {
    if (!looks_like_option(argument)) continue;
    for (const CLI::App* command : commands) {
      for (const CLI::Option* option : command->get_options()) {
        const bool flag = option->get_expected_max() == 0;
        if (!option->get_positional() && flag == is_flag &&
            option->check_name(std::string(option_part(argument)))) {
          return option;
        }
      }
    }
  }
  return nullptr;
}

// Why the parser stopped.
std::string parser_complaint(const CLI::ParseError& error, const CLI::App& command,
                             const std::vector<std::string>& arguments) {
  const std::vector<const CLI::App*> commands = commands_read(command);
  if (dynamic_cast<const CLI::RequiredError*>(&error)) {
    for (const CLI::App* each : commands) {
      for (const CLI::Option* option : each->get_options()) {
        if (option->get_required() && option->count() == 0) {
          return concat(option->get_name(), " is required");
        }
      }
    }
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
    if (const CLI::Option* option = written_option(commands, arguments, false)) {
      return option->count() > 1 ? concat(option->get_name(), " is given more than once")
                                 : concat(option->get_name(), " needs a value after it");
    }
  }
  if (dynamic_cast<const CLI::ConversionError*>(&error)) {
    if (const CLI::Option* flag = written_option(commands, arguments, true)) {
      return concat(flag->get_name(), " is written alone, without a value");
    }
  }
  return "This command line cannot be read";
}

// What the parser let through but the command does not take. A "--" that ends the options is
// among them when a positional argument follows it.
std::vector<std::string> leftovers(const CLI::App& command) {
  std::vector<std::string> left = command.remaining();
  std::erase(left, "--");
  return left;
}

// Told first: the arguments after an unknown option may be its values.
void refuse_unknown_options(const CLI::App& command) {
  for (const CLI::App* each : commands_read(command)) {
    for (const std::string& argument : leftovers(*each)) {
      if (looks_like_option(argument)) {
        throw UsageError(concat(full_name(*each), " has no option ", option_part(argument)));
      }
    }
  }
}

void refuse_leftovers(const CLI::App& command) {
  const std::vector<const CLI::App*> commands = commands_read(command);
  const std::vector<const CLI::App*> subcommands = command.get_subcommands({});
  if (!subcommands.empty() && commands.size() == 1) {
    std::vector<std::string> names;
    names.reserve(subcommands.size());
    for (const CLI::App* subcommand : subcommands) names.push_back(subcommand->get_name());
    const std::vector<std::string> given = leftovers(command);
    throw UsageError(concat(
        given.empty() ? "The command is missing" : concat("There is no command ", given.front()),
        "; it is one of ", listed(names)));
  }
  for (const CLI::App* each : commands) {
    const std::vector<std::string> extra = leftovers(*each);
    if (extra.empty()) continue;
    std::string words;
    for (const std::string& argument : extra) words += concat(words.empty() ? "" : " ", argument);
    throw UsageError(extra.size() == 1 ? concat("One argument is too many: ", words)
                                       : concat(std::to_string(extra.size()),
                                                " arguments are too many: ", words));
  }
}

// A name left empty would stand for the current folder, or for nothing.
void refuse_empty_names(const CLI::App& command) {
  for (const CLI::App* each : commands_read(command)) {
    for (const CLI::Option* option : each->get_options()) {
      const std::vector<std::string>& given = option->results();
      if (option->get_positional() && std::ranges::find(given, "") != given.end()) {
        throw UsageError(concat("The name given for ", option->get_name(), " is empty"));
      }
    }
  }
}

}  // namespace

void parse_command_line(CLI::App& command, const std::vector<std::string>& arguments) {
  // The leftovers are refused here, in words that name them.
  command.allow_extras();
  for (CLI::App* subcommand : command.get_subcommands({})) subcommand->allow_extras();
  command.require_subcommand(0, 1);
  std::vector<std::string> backwards = arguments;
  std::ranges::reverse(backwards);  // the parser takes them from the back
  try {
    command.parse(backwards);
  } catch (const CLI::Success&) {
    throw;
  } catch (const CLI::ParseError& error) {
    refuse_unknown_options(command);
    throw UsageError(parser_complaint(error, command, arguments));
  }
  refuse_unknown_options(command);
  refuse_leftovers(command);
  refuse_empty_names(command);
}

std::string usage_line(std::string_view command, const UsageError& error) {
  return concat(command, ": ", error.what(), ". See ", command, " --help.\n");
}

}  // namespace zemlo
