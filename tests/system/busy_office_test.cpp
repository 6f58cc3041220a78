// Thirty-two real programs save billing records as fast as they can, all drawing on one counter.
#include <gmock/gmock.h>

#include <future>
#include <optional>

#include "tests/system/work.h"

namespace zemlo {
namespace {

constexpr int CLERKS = 32;
constexpr int JOBS_EACH = 2;

int job_number(int clerk, int job) { return FIRST_JOB + clerk * JOBS_EACH + job; }

// Runs `deed` for every clerk at once, and passes on what it throws.
template <class Deed>
void all_together(Deed deed) {
  std::vector<std::future<void>> running(CLERKS);
  for (int clerk = 0; clerk < CLERKS; ++clerk) {
    running[clerk] = std::async(std::launch::async, deed, clerk);
  }
  for (std::future<void>& each : running) each.get();
}

class BusyOfficeTest : public testing::TestWithParam<bool> {};

TEST_P(BusyOfficeTest, NobodyLosesASaveOrSeesAnError) {
  const Work& work = PRODUCTION_WORK;
  const Agency agency(GetParam());
  std::vector<std::string> users(CLERKS);
  std::vector<std::optional<WorkingClerk>> clerks(CLERKS);
  // Each is a new user, whose log is created at this start.
  all_together([&](int clerk) {
    users[clerk] = "U" + two_digits(clerk);
    clerks[clerk].emplace(agency, work, users[clerk]);
  });
  all_together([&](int clerk) {
    for (int job = 0; job < JOBS_EACH; ++job) {
      ASSERT_TRUE(clerks[clerk]->do_job(job_number(clerk, job))) << users[clerk];
    }
  });

  JobStates all_done;
  for (int job = FIRST_JOB; job < job_number(CLERKS, 0); ++job) {
    all_done[job] = work.saves.back().state_after;
  }
  EXPECT_EQ(work.audit(agency, users), all_done);
  EXPECT_TRUE(agency.database_is_sound());
}

INSTANTIATE_TEST_SUITE_P(NetworkMode, BusyOfficeTest, testing::Bool());

}  // namespace
}  // namespace zemlo
