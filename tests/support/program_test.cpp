/*
 * Checks a program's form against the picture it is drawn on and against its help file. Faults are
 * gathered over all the fields, so that one failure lists everything to be mended.
 */
#include "tests/support/program_test.h"

#include <sstream>

#include "runtime/frames.h"

namespace zemlo {
namespace {

bool stands_on_underscores(const Form& form, const Field& field) {
  std::istringstream picture{std::string(form.pages.at(field.page))};
  std::string line;
  // The picture has one line ahead of the first form row, so a field in that row is found on the
  // second line read.
  for (int row = FIRST_FORM_ROW - 1; row <= field.row; ++row) std::getline(picture, line);
  // Columns count from 1. The blank put in front makes the cell to the left exist even for column
  // 1.
  const std::string around =
      fit(" " + cp437(line), SCREEN_COLUMNS + 2).substr(field.column - 1, field.length() + 2);
  // A field of length 3 must give five cells with underscores at 1 to 3 only; a longer or shorter
  // run fails.
  return around.find_first_of('_') == 1 && around.find_first_not_of('_', 1) == around.size() - 1;
}

bool is_complete(const HelpEntry& entry) {
  return !entry.hint.empty() && length_of(entry.hint) <= LINE_WIDTH && !entry.text.empty();
}

}  // namespace

testing::AssertionResult form_is_sound(const Clerk& clerk) {
  const Form& form = clerk.state().form;
  const std::string& program = clerk.state().handover.program_name;
  const HelpFile help(clerk.help_folder /
                      ((form.help_name.empty() ? program : form.help_name) + ".HLP"));
  std::string faults = is_complete(help.entry(PROGRAM_HELP)) ? "" : "the program has no help\n";
  for (const Field& field : form.fields) {
    if (field.form_type >= FIELD_DISPLAY_ONLY) continue;
    if (!stands_on_underscores(form, field)) faults += concat(field.name, " is out of place\n");
    if (!is_complete(help.entry(field.name))) faults += concat(field.name, " lacks help\n");
  }
  return faults.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << faults;
}

}  // namespace zemlo
