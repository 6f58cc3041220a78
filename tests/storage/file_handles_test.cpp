/*
 * Checks how a table of file handles raises the process's own limit on open descriptors and puts
 * it back. The steps run in a child, because a lowered hard limit would stay with the test's
 * process.
 */
#include "platform/file_handles.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "tests/storage/processes.h"

namespace zemlo {
namespace {

void follow_the_limit() {
  rlimit limit{.rlim_cur = 30, .rlim_max = 100};
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);

  struct Step {
    int count;
    HandleStatus status;
    rlim_t limit_afterwards;
  };
  FileHandleTable table;
  // The steps build on each other. 19 and 256 are out of range, and 101 exceeds the hard limit of
  // 100. 20 is accepted but leaves the limit at 30, 60 raises it, and the last 0 puts back 30,
  // where the first had nothing to put back.
  for (const Step& step : {Step{0, HANDLES_NOTHING_SAVED, 30},
                           {19, HANDLES_BAD_COUNT, 30},
                           {256, HANDLES_BAD_COUNT, 30},
                           {20, HANDLES_SET, 30},
                           {60, HANDLES_SET, 60},
                           {101, HANDLES_BAD_COUNT, 60},
                           {0, HANDLES_SET, 30}}) {
    EXPECT_EQ(table.set_file_handle_count(step.count), step.status) << step.count;
    getrlimit(RLIMIT_NOFILE, &limit);
    EXPECT_EQ(limit.rlim_cur, step.limit_afterwards) << step.count;
  }
}

TEST(FileHandlesTest, TheLimitIsOnlyRaisedAndThenPutBack) {
  EXPECT_TRUE(succeeded(start_process(follow_the_limit)));
}

}  // namespace
}  // namespace zemlo
