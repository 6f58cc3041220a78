#pragma once

#include <functional>
#include <string_view>

#include "engine/program_hooks.h"

namespace zemlo {

// A form that a program runs inside its own, with hooks, a main file and a help file of its own. It
// keeps the values that F10 repeats from one visit to the next. Start-up and exit remain the
// program's, so of those hooks a second form's are never called.
class SecondForm {
 public:
  SecondForm(FormState& state, ProgramHooks& hooks, std::string_view help_name);

  // While `work` runs, this is the form in use and `list_edit_mode` is on: add_records,
  // run_change_command and run_delete_command act on it. Each form is read afresh as it takes over,
  // and the first is painted again at the end. Not to be called during an entry pass.
  void run(const std::function<void()>& work);

 private:
  void change_places();

  FormState& state_;
  // Those of the form that is not in use.
  ProgramHooks* hooks_;
  Form form_;
  EntryState entry_{.list_edit_mode = true};
};

}  // namespace zemlo
