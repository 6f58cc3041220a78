// What a clerk waits for at the terminal: PELMORIS beside a bare ncurses program.
#include <filesystem>

#include "bench/comparison.h"
#include "platform/chaining/handover.h"
#include "platform/installation_settings.h"
#include "tests/support/pseudo_terminal.h"
#include "tests/support/shell.h"
#include "tests/support/temporary_folder.h"

namespace zemlo {
namespace {

constexpr const char* PELMORIS = ZEMLO_BIN_DIR "/PELMORIS";

// The end of the last row of either form.
constexpr std::string_view PAINTED = "this file.";

// While this lives, a program that is started finds the sample agency as the menu would leave it.
class FromTheMenu {
 public:
  FromTheMenu() {
    require(run_executable("zemlo-files", {"init", folder_.path(), "--sample"}).status == 0,
            "there is no sample installation");
    std::filesystem::current_path(ZEMLO_BIN_DIR "/../share/zemlo/help");
  }
  ~FromTheMenu() { std::filesystem::current_path(previous_folder_); }

 private:
  std::filesystem::path previous_folder_ = std::filesystem::current_path();
  TemporaryFolder folder_;
  Descriptor block_ = leave_handover({.handover_tag = std::string(MENU_PROGRAM),
                                      .data_path = folder_.path() / "",
                                      .payables_installed = true,
                                      .installation_settings = write_installation_settings({})});
};

void start_and_await_form(PseudoTerminal& terminal, const char* executable) {
  terminal.start({executable});
  terminal.await(PAINTED);
}

void start_to_painted_form(benchmark::State& state) {
  const FromTheMenu menu;
  const Timing timing{.allowed_ratio = 3, .waiting_counts = true};
  const auto round = [&](const char* executable) {
    PseudoTerminal terminal;
    return time_per_operation(timing, [&] { start_and_await_form(terminal, executable); });
  };
  compare_rounds(
      state, timing, [&] { return round(PELMORIS); }, [&] { return round(BARE_FORM); });
}
BENCHMARK(start_to_painted_form)->Iterations(300);

void key_to_echo(benchmark::State& state) {
  const FromTheMenu menu;
  PseudoTerminal ours;
  PseudoTerminal bare;
  start_and_await_form(ours, PELMORIS);
  start_and_await_form(bare, BARE_FORM);
  ours.type("AZZ\r");  // Add, the code, and on to the description

  // No escape sequence has these, and each differs from the one before it.
  constexpr std::string_view keys = "#&*+#&*+#&*+#&*+";
  const Timing timing{.allowed_ratio = 2, .operations = keys.size(), .waiting_counts = true};
  const auto round = [&](const PseudoTerminal& terminal) {
    terminal.type("\x15|");  // Ctrl+U, and a mark to tell when the field is empty
    terminal.await("|");
    const double time = time_per_operation(timing, [&] {
      for (const char& key : keys) {
        terminal.type({&key, 1});
        terminal.await({&key, 1});
      }
    });
    terminal.type("\x15^");  // so that the next round's mark is a change
    terminal.await("^");
    return time;
  };
  compare_rounds(
      state, timing, [&] { return round(ours); }, [&] { return round(bare); });
}
BENCHMARK(key_to_echo)->Iterations(500);

}  // namespace
}  // namespace zemlo
