// A figure of ours beside a bare reference. Every comparison gets a row in the closing table.
//
//   void get_equal(benchmark::State& state) {
//     compare_times(state, {.allowed_ratio = 1.5, .operations = 1000}, ours, bare);
//   }
//   BENCHMARK(get_equal)->Iterations(50);
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace zemlo {

// For a figure that is not a time. `unit` is that of both values.
void report_comparison(benchmark::State& state, double ours, double reference, double allowed_ratio,
                       const std::string& unit);

struct Timing {
  double allowed_ratio = 1;
  int operations = 1;  // in one round of either side
  // Otherwise only processor time counts, which a busy machine disturbs far less.
  bool waiting_counts = false;
};

// Runs a round of each side per iteration, turn about, so that both meet the same machine, and
// reports the median time of one operation.
void compare_times(benchmark::State& state, const Timing& timing, const std::function<void()>& ours,
                   const std::function<void()>& reference);

// The same for rounds that need a preparation which must not count. Each gives the time it has
// taken with `time_per_operation`.
void compare_rounds(benchmark::State& state, const Timing& timing,
                    const std::function<double()>& ours, const std::function<double()>& reference);
double time_per_operation(const Timing& timing, const std::function<void()>& round);

// Ends the run: a figure for work that went wrong is worth nothing.
void require(bool condition, const char* what);

// The usual report, and then the table.
class ComparisonReporter final : public benchmark::ConsoleReporter {
 public:
  ComparisonReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

  bool all_within_limits() const { return all_within_limits_; }

 private:
  std::vector<Run> comparisons_;
  bool all_within_limits_ = true;
};

}  // namespace zemlo
