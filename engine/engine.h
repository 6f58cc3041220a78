// A program's run, from the handover to the start of the next program.
#pragma once

#include "engine/program_hooks.h"

namespace zemlo {

// Gives the exit status: not 0 after an error. Returns only when no other program was started.
int run_engine(FormState& state, ProgramHooks& program);

// Makes the form of the hooks in use the form in use, and its title the screen's.
void read_form_definition(FormState& state);

// The whole of a program's main().
template <class Program>
int start_program() {
  return run_on_workstation([](Workstation& workstation) {
    FormState state(workstation);
    Program program(state);
    return run_engine(state, program);
  });
}

}  // namespace zemlo
