// The real programs hand over to one another under the fewest open files they may be given.
#include <gtest/gtest.h>

#include "tests/support/shell.h"
#include "tests/support/tmux_session.h"

namespace zemlo {
namespace {

// Shell commands that set the limits the menu is started under.
class OpenFileLimit : public testing::TestWithParam<const char*> {};

TEST_P(OpenFileLimit, ProgramsStartOneAnother) {
  const TemporaryFolder agency;
  ASSERT_EQ(run_executable("zemlo-files", {"init", agency.path(), "--sample"}).status, 0);

  // The production invoices make room for the most files of all.
  TmuxSession clerk({"QUENTARO", agency.path(), "BORVELIN"}, {.prelude = GetParam()});
  ASSERT_TRUE(clerk.wait_for("Unposted Production Invoice Record"));
  ASSERT_TRUE(clerk.wait_for("<F1>=Add"));
  ASSERT_TRUE(clerk.press(Key::ESC).wait_for("Accounting constants"));
  ASSERT_TRUE(clerk.type("k").wait_for("VENDOR RECORD"));
  ASSERT_TRUE(clerk.press(Key::ESC).wait_for("Accounting constants"));
  EXPECT_EQ(clerk.press(Key::ESC).wait_for_exit(), 0);
  EXPECT_TRUE(clerk.terminal_is_restored());
}

// The menu raises a soft limit below 64 as far as the hard limit lets it.
INSTANTIATE_TEST_SUITE_P(UnderASoftLimit, OpenFileLimit,
                         testing::Values("ulimit -Sn 64\n", "ulimit -Sn 32; ulimit -Hn 64\n"));

}  // namespace
}  // namespace zemlo
