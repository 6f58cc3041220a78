// Each window puts back what it covered. Those of a field give the value that the clerk picked.
#pragma once

#include <optional>
#include <string>

#include "runtime/choice_list.h"
#include "runtime/field.h"
#include "runtime/help_file.h"

namespace zemlo {

struct FieldHelp {
  const Field& field;
  std::string_view edit_text;
  HelpEntry entry;
  ChoiceSource* list = nullptr;  // without one, the field's allowed values are offered
};

// The help text and what the field accepts, above the choices.
std::optional<std::string> show_field_information(Terminal& terminal, const FieldHelp& help);

// For the list key the choices alone, in a taller window; otherwise, and when there is no list, the
// help text too.
std::optional<std::string> show_help_text(Terminal& terminal, const FieldHelp& help, bool list_key);

void show_program_help(Terminal& terminal, const HelpEntry& entry);

}  // namespace zemlo
