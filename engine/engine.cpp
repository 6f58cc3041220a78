/*
 * Runs a program from start to exit: checks the handover, lets the hooks set up and open files,
 * reads the form, then gives control to the single-record mode or the top command loop. A hook
 * that does not answer HOOK_GO_ON ends the run early but in the ordinary way, through
 * leave_program. A RunTimeError from these steps lands in run_engine, which has it shown and then
 * goes through the same exit sequence.
 */
#include "engine/engine.h"

#include <cstdlib>

#include "engine/change_command.h"
#include "engine/messages.h"
#include "engine/painting.h"
#include "engine/top_level.h"
#include "runtime/problem_messages.h"

namespace zemlo {
namespace {

constexpr Position NOTICE_AT{10, 1};

bool was_started_from_menu(const FormState& state) { return !state.handover.handover_tag.empty(); }

void init_engine(FormState& state) {
  state.terminal.clear_screen();
  if (!was_started_from_menu(state)) {
    throw RunTimeError(ERROR_NO_HANDOVER,
                       concat("This program cannot be started by itself. Start it from the menu: ",
                              MENU_PROGRAM, " FOLDER, where FOLDER is your installation."));
  }
  FileCallBlock call{.operation = OP_INIT};
  state.files.access_data_file(call);
}

HookStatus open_program_files(FormState& state) {
  state.handover.screen_title = state.hooks->form_definition().title;
  paint_header(state);
  state.terminal.print(NOTICE_AT, "*** Opening files ***", MESSAGE_COLORS);
  state.terminal.refresh();
  return state.hooks->hook_open_files();
}

void run_program(FormState& state) {
  init_engine(state);
  if (state.hooks->hook_program_setup() != HOOK_GO_ON) return;
  if (open_program_files(state) != HOOK_GO_ON) return;
  read_form_definition(state);
  // This second setup runs with the files opened and the form read, neither of which the first one
  // finds done.
  if (state.switches.repeat_setup && state.hooks->hook_program_setup() != HOOK_GO_ON) return;
  state.switches.single_record ? run_single_record_mode(state) : run_top_command_loop(state);
}

void leave_program(FormState& state) {
  paint_header(state);
  state.hooks->hook_close_files();
  state.hooks->hook_before_exit();
  // Without a handover there is no installation for a next program to work in.
  if (state.handover.next_program.empty() || !was_started_from_menu(state)) return;
  state.terminal.print(NOTICE_AT, "Loading next program.", NORMAL_COLORS);
  state.terminal.refresh();
  state.workstation.launcher.start(state.handover.next_program, state.handover);
}

// True when the clerk wants the exit sequence tried once more.
bool trap_second_error(FormState& state, const RunTimeError& error) {
  clear_message_lines(state.terminal);
  return wait_for_key(state.terminal, error) != Key::ESC;
}

void trap_error(FormState& state, const RunTimeError& error) {
  state.hooks->hook_error();
  show_file_error(state.terminal, error, state.settings.user_code);
  for (;;) {
    try {
      // Each retry starts leave_program from the top, so the hooks for closing files and for exit
      // can be called more than once in a run.
      return leave_program(state);
    } catch (const RunTimeError& second_error) {
      if (!trap_second_error(state, second_error)) return;
    }
  }
}

}  // namespace

int run_engine(FormState& state, ProgramHooks& program) {
  // Set before anything else, because the steps below reach the program through state.hooks.
  state.hooks = &program;
  try {
    run_program(state);
    // An error while leaving is trapped as well, and trap_error then begins the exit sequence
    // again.
    leave_program(state);
    return EXIT_SUCCESS;
  } catch (const RunTimeError& error) {
    trap_error(state, error);
    return EXIT_FAILURE;
  }
}

void read_form_definition(FormState& state) {
  const FormDefinition definition = state.hooks->form_definition();
  state.handover.screen_title = definition.title;
  state.form.read(definition, state.today, state.settings.date_order);
}

}  // namespace zemlo
