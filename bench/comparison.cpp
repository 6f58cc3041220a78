/*
 * Times two sides in alternating rounds and judges the ratio of their medians. compare_times wraps
 * both sides in time_per_operation and passes them to compare_rounds, which leaves the figures in
 * the state as counters. The reporter collects the runs that carry them, and its verdict counts
 * once Finalize has run.
 */
#include "bench/comparison.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace zemlo {
namespace {

// These name the counters and also head columns of the table.
constexpr const char* OURS = "ours";
constexpr const char* REFERENCE = "reference";
constexpr const char* ALLOWED = "allowed";

double microseconds_on(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Of an even number it takes the upper middle value: 3 from 1, 2, 3, 4. With no values at()
// throws.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.at(values.size() / 2);
}

}  // namespace

void report_comparison(benchmark::State& state, double ours, double reference, double allowed_ratio,
                       const std::string& unit) {
  state.counters[OURS] = ours;
  state.counters[REFERENCE] = reference;
  state.counters[ALLOWED] = allowed_ratio;
  state.SetLabel(unit);
}

double time_per_operation(const Timing& timing, const std::function<void()>& round) {
  // The processor clock sees this process alone, so work done by another program needs
  // waiting_counts.
  const clockid_t clock = timing.waiting_counts ? CLOCK_MONOTONIC : CLOCK_PROCESS_CPUTIME_ID;
  const double start = microseconds_on(clock);
  round();
  return (microseconds_on(clock) - start) / timing.operations;
}

void compare_times(benchmark::State& state, const Timing& timing, const std::function<void()>& ours,
                   const std::function<void()>& reference) {
  compare_rounds(
      state, timing, [&] { return time_per_operation(timing, ours); },
      [&] { return time_per_operation(timing, reference); });
}

void compare_rounds(benchmark::State& state, const Timing& timing,
                    const std::function<double()>& ours, const std::function<double()>& reference) {
  std::vector<double> our_times;
  std::vector<double> reference_times;
  while (state.KeepRunning()) {
    // Settled before the push below changes the size. Round 0 runs ours first, round 1 the
    // reference, and so on.
    const bool we_lead = our_times.size() % 2 == 0;
    if (we_lead) our_times.push_back(ours());
    reference_times.push_back(reference());
    if (!we_lead) our_times.push_back(ours());
  }
  report_comparison(state, median(our_times), median(reference_times), timing.allowed_ratio,
                    timing.waiting_counts ? "us" : "us cpu");
}

void require(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(what);
}

void ComparisonReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Aggregates over repetitions are not RT_Iteration and would list a comparison again.
    if (run.run_type == Run::RT_Iteration && run.counters.contains(ALLOWED)) {
      comparisons_.push_back(run);
    }
  }
}

void ComparisonReporter::Finalize() {
  std::printf("\n%-32s %12s %12s %-8s %6s %8s\n", "figure", OURS, REFERENCE, "unit", "ratio",
              ALLOWED);
  for (const Run& run : comparisons_) {
    const double ours = run.counters.at(OURS);
    const double reference = run.counters.at(REFERENCE);
    const double allowed = run.counters.at(ALLOWED);
    // The limit itself still passes: 3 against 2 is within 1.5. 0 against 0 gives NaN, which fails
    // the test and counts as too high.
    const bool within_limit = ours / reference <= allowed;
    if (!within_limit) all_within_limits_ = false;
    std::printf("%-32s %12.3f %12.3f %-8s %6.2f %8.2f  %s\n", run.run_name.function_name.c_str(),
                ours, reference, run.report_label.c_str(), ours / reference, allowed,
                within_limit ? "ok" : "TOO HIGH");
  }
}

}  // namespace zemlo
