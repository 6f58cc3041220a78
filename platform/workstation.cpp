/*
 * Builds the real console, clock, record manager and launcher, lends them to the program in one
 * Workstation, and turns a standard exception into a message and a failing exit status.
 */
#include "platform/workstation.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "platform/chaining/exec_launcher.h"
#include "platform/chaining/handover.h"
#include "platform/terminal/terminal_console.h"

namespace zemlo {

int run_on_workstation(const std::function<int(Workstation&)>& program) {
  try {
    TerminalConsole console(take_terminal_state());
    const HandoverBlock handover = take_handover();
    const SystemClock clock;
    const std::unique_ptr<RecordManager> records = make_record_manager(handover.data_path);
    ExecLauncher launcher(console);
    Workstation workstation{console, clock, *records, launcher, handover};
    return program(workstation);
  } catch (const std::exception& failure) {
    // Unwinding has already destroyed the console here, so the message comes after its destructor
    // has run.
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace zemlo
