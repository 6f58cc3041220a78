// The real JULMERAN on files of a million records.
#include <fstream>

#include "bench/bare_sqlite.h"
#include "bench/comparison.h"
#include "bench/large_installation.h"
#include "platform/text.h"
#include "tests/support/keystrokes.h"
#include "tests/support/pseudo_terminal.h"

namespace zemlo {
namespace {

// Every reference begins like this one, and none goes on like it.
constexpr std::string_view ABSENT_REFERENCE = "Mailer no. X";

constexpr std::string_view TOP_BAR = "Nxt pg";
constexpr int VENDOR_ROW = 3;
constexpr int REFERENCE_ROW = 9;
constexpr int ACCOUNT_ROW = 18;

// The program at its top-level bar, where each deed leaves it again.
class PayablesMasterRun {
 public:
  PayablesMasterRun() {
    terminal_.start({ZEMLO_BIN_DIR "/QUENTARO", large_installation(), "JULMERAN"});
    press("Enter", TOP_BAR);
  }

  double time_fruitless_search(const Timing& timing) const {
    enter_criteria();
    const double time = time_per_operation(timing, [this] { press("F9", "Record not found"); });
    press("Enter", TOP_BAR);
    return time;
  }

  double time_escape_from_search(const Timing& timing) const {
    enter_criteria();
    press("F9", "stop searching");
    return time_per_operation(timing, [this] { press("Esc", TOP_BAR); });
  }

  void page_through_accounts() const {
    begin_search_at(ACCOUNT_ROW);
    press("5000 F2", "5000.01");
    press("PgDn PgDn PgDn Enter Esc", TOP_BAR);
  }

  // The most that has been resident at one time, libraries included.
  double peak_megabytes() const {
    std::ifstream status(concat("/proc/", std::to_string(terminal_.program()), "/status"));
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kilobytes = 0;
    require(static_cast<bool>(status >> kilobytes), "the program's memory is not known");
    return kilobytes / 1024;
  }

 private:
  void press(std::string_view keys, std::string_view answer) const {
    terminal_.type(keystrokes(keys));
    terminal_.await(answer);
  }

  void begin_search_at(int row) const {
    terminal_.type(keystrokes("F4"));
    for (int at = VENDOR_ROW; at < row; ++at) terminal_.type(keystrokes("Down"));
  }

  void enter_criteria() const {
    begin_search_at(REFERENCE_ROW);
    terminal_.type(ABSENT_REFERENCE);
    terminal_.await("X");
  }

  PseudoTerminal terminal_;
};

// The reference may read in any order, and copies no record out of the database.
void search_by_example(benchmark::State& state) {
  const PayablesMasterRun program;
  BareSqlite bare;
  require(bare.search_reference("no. 999999") == 1, "the bare search does not test the reference");
  const Timing timing{.allowed_ratio = 3, .operations = LARGE_FILE_RECORDS, .waiting_counts = true};
  compare_rounds(
      state, timing, [&] { return program.time_fruitless_search(timing); },
      [&] {
        return time_per_operation(timing, [&] {
          require(bare.search_reference(ABSENT_REFERENCE) == 0, "the bare search found a record");
        });
      });
}
BENCHMARK(search_by_example)->Iterations(9);

// Most of this is the 20 ms in which Esc could still become the beginning of another key.
void escape_to_whole_search(benchmark::State& state) {
  const PayablesMasterRun program;
  const Timing timing{.allowed_ratio = 0.1, .waiting_counts = true};
  compare_rounds(
      state, timing, [&] { return program.time_escape_from_search(timing); },
      [&] { return program.time_fruitless_search(timing); });
}
BENCHMARK(escape_to_whole_search)->Iterations(5);

void memory_of_search_and_list_help(benchmark::State& state) {
  constexpr double allowed_megabytes = 16;
  while (state.KeepRunning()) {
    const PayablesMasterRun program;
    program.time_fruitless_search({});
    program.page_through_accounts();
    report_comparison(state, program.peak_megabytes(), allowed_megabytes, 1, "MB");
  }
}
BENCHMARK(memory_of_search_and_list_help)->Iterations(1);

}  // namespace
}  // namespace zemlo
