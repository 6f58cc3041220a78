/*
 * Runs whole simulations and judges them by their tallies. Each test hands a plan to run, which
 * prints the tally and returns it for the expectations. These ask mainly how far the typists got,
 * since a run that never reached a file would pass without having tested it.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "tests/simulator/simulation/simulation.h"

namespace zemlo {
namespace {

Tally run(const Plan& plan) {
  Tally tally = simulate(plan, std::cerr);
  std::cout << tally;
  return tally;
}

// Of thirteen seeds in a row, each has another program as its busiest.
TEST(SimulatorTest, TheBooksStayRightWhateverIsTypedAndWhicheverWriteFails) {
  Tally tally = run({.first_seed = 1, .last_seed = 13, .keys = 6'000});

  // Without a single injected failure the run would say nothing about writes that fail.
  EXPECT_GT(tally.failures_injected, 0);
  for (const char* file : {"APACCTCN", "APINV", "APMANUAL", "APMASTER", "APORDERS", "APPAYMT",
                           "APRECUR", "APVCLASS", "APVENDOR", "APXREF", "JOB", "KVVENDOR", "MBLOG",
                           "MBMASTER", "PBCONTRL", "PBLOG", "PBMASTER"}) {
    EXPECT_TRUE(tally.written.contains(file)) << "the typists never got as far as " << file;
  }
  for (const char* file : {"APVENDOR", "MBMASTER", "PBMASTER"}) {
    EXPECT_GT(tally.written[file].updated, 0) << file;
  }
  EXPECT_GT(tally.written["PBMASTER"].deleted, 0);
}

TEST(SimulatorTest, NoProgramCrashesOrHangsOnRecordsOfArbitraryBytes) {
  const Tally tally =
      run({.files = Files::GARBLED, .first_seed = 1, .last_seed = 13, .keys = 2'500});
  EXPECT_TRUE(tally.written.contains("PBMASTER") && tally.written.contains("MBMASTER"));
}

TEST(SimulatorTest, ASeedReplaysItsRun) {
  const Plan plan{.keys = 3'000};
  // The tallies of two runs of one plan are compared as a whole, so chance that does not come from
  // the seed can show up as a difference.
  EXPECT_EQ(run(plan), run(plan));
}

}  // namespace
}  // namespace zemlo
