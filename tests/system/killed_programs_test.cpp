// Real programs die by SIGKILL at every point at which a save touches the disk.
#include <gmock/gmock.h>

#include <iostream>
#include <optional>

#include "tests/system/fuse/fuse.h"
#include "tests/system/work.h"

namespace zemlo {
namespace {

constexpr int MOST_WRITES_IN_A_SAVE = 500;

struct FatalSave {
  const Work* work;
  std::size_t number;
};

void PrintTo(const FatalSave& fatal, std::ostream* out) {
  *out << fatal.work->program << ' ' << fatal.work->saves.at(fatal.number).name;
}

std::vector<FatalSave> every_save() {
  std::vector<FatalSave> saves;
  for (const Work* work : {&PRODUCTION_WORK, &MEDIA_WORK, &VENDOR_WORK, &AGENCY_INVOICE_WORK,
                           &PRODUCTION_INVOICE_WORK, &MEDIA_INVOICE_WORK}) {
    for (std::size_t number = 0; number < work->saves.size(); ++number) {
      saves.push_back({work, number});
    }
  }
  return saves;
}

class KilledProgramTest : public testing::TestWithParam<std::tuple<FatalSave, bool>> {
 protected:
  // The program is the first to meet what its predecessor has left behind.
  void start_program() {
    clerk.emplace(agency, work, "USR",
                  std::vector<std::string>{"LD_PRELOAD=" FUSE_LIBRARY,
                                           "ASAN_OPTIONS=verify_asan_link_order=0"});
  }

  // Takes a new job as far as the fatal save. False when that gets by with so many writes.
  bool dies_in_save(int job, int writes) {
    clerk->begin_job(job);
    for (const Save& save : earlier_saves) EXPECT_TRUE(clerk->save(save, job));
    light_fuse(clerk->terminal.program(), writes);
    if (clerk->save(fatal_save, job)) return false;
    EXPECT_EQ(clerk->terminal.fatal_signal(), SIGKILL);
    return true;
  }

  // Every earlier job must be as it was.
  std::string audited_state(int job) {
    EXPECT_TRUE(agency.database_is_sound());
    JobStates states = work.audit(agency, {"USR"});
    if (states.contains(job)) known_states[job] = states[job];
    EXPECT_EQ(states, known_states);
    return states[job];
  }

  const FatalSave fatal = std::get<FatalSave>(GetParam());
  const Work& work = *fatal.work;
  const std::span<const Save> earlier_saves = std::span(work.saves).first(fatal.number);
  const Save& fatal_save = work.saves.at(fatal.number);
  Agency agency{std::get<bool>(GetParam())};
  std::optional<WorkingClerk> clerk;
  JobStates known_states;
};

TEST_P(KilledProgramTest, LeavesEveryConfirmedSaveAndAllOrNothingOfThisOne) {
  const std::string_view state_before =
      earlier_saves.empty() ? "" : earlier_saves.back().state_after;
  int kills = 0;
  int undone = 0;
  for (start_program(); dies_in_save(FIRST_JOB + kills, kills); ++kills) {
    start_program();
    const std::string state = audited_state(FIRST_JOB + kills);
    EXPECT_THAT(state, testing::AnyOf(state_before, fatal_save.state_after));
    if (state == state_before) ++undone;
    ASSERT_FALSE(HasFailure()) << "killed after " << kills << " writes";
    ASSERT_LT(kills, MOST_WRITES_IN_A_SAVE);
  }

  // The last is killed as soon as the screen has confirmed its save.
  start_program();
  EXPECT_EQ(audited_state(FIRST_JOB + kills), fatal_save.state_after);
  // Only the first of these kills came before the save had written anything.
  EXPECT_GT(undone, 1);
  std::cout << kills << " kills inside the save, " << undone << " of them before its commit\n";
}

INSTANTIATE_TEST_SUITE_P(SaveAndNetworkMode, KilledProgramTest,
                         testing::Combine(testing::ValuesIn(every_save()), testing::Bool()));

}  // namespace
}  // namespace zemlo
