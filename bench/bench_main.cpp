/*
 * Runs the benchmarks that the command line selects and exits with 0 when the comparisons kept
 * their limits, 1 when one did not, and 2 after a bad argument or an exception.
 */
#include <exception>
#include <iostream>

#include "bench/comparison.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  zemlo::ComparisonReporter reporter;
  try {
    benchmark::RunSpecifiedBenchmarks(&reporter);
  } catch (const std::exception& error) {
    std::cerr << "A benchmark went wrong: " << error.what() << '\n';
    return 2;
  }
  return reporter.all_within_limits() ? 0 : 1;
}
