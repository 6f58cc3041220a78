#include "engine/second_form.h"

#include <utility>

#include "engine/engine.h"
#include "engine/painting.h"

namespace zemlo {

SecondForm::SecondForm(FormState& state, ProgramHooks& hooks, std::string_view help_name)
    : state_(state), hooks_(&hooks), form_{.help_name = std::string(help_name)} {}

void SecondForm::run(const std::function<void()>& work) {
  change_places();
  try {
    read_form_definition(state_);
    work();
  } catch (...) {
    // The error trap and the exit sequence need the program's own hooks.
    change_places();
    throw;
  }
  change_places();
  read_form_definition(state_);
  paint_screen_page(state_);
}

void SecondForm::change_places() {
  std::swap(state_.hooks, hooks_);
  std::swap(state_.form, form_);
  std::swap(state_.entry, entry_);
}

}  // namespace zemlo
