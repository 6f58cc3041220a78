#pragma once

#include <span>
#include <string_view>

#include "runtime/terminal.h"

namespace zemlo {

struct Command {
  Key key;                       // what choosing it amounts to
  std::string_view description;  // completes "Press <Enter> to "
};

// A line of commands on the command row, one of them highlighted and described on the row below.
struct CommandBar {
  std::string_view bar_template;  // the name of each command stands in braces
  std::span<const Command> commands;
  int highlighted = 0;  // counts from 0

  Key highlighted_key() const { return commands[highlighted].key; }
};

void show_command_bar(Terminal& terminal, const CommandBar& bar);
void show_command_prompt(Terminal& terminal, const CommandBar& bar);

// Moves the highlight one command left or right, and shows it. False for a key that does not.
bool command_bar_key(Terminal& terminal, CommandBar& bar, Key key);

// The key of the command that Enter or a command's first letter chooses; any other key as it is. A
// letter that two commands share chooses only the one that is highlighted.
Key choose_command(const CommandBar& bar, Key key);

}  // namespace zemlo
