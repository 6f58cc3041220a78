// The real programs hand over to one another under the fewest open files they may be given.
#include <gtest/gtest.h>

#include "tests/support/shell.h"
#include "tests/support/tmux_session.h"

namespace zemlo {
namespace {

TEST(OpenFileLimit, ProgramsStartOneAnotherUnderASoftLimitOf64) {
  const TemporaryFolder agency;
  ASSERT_EQ(run_executable("zemlo-files", {"init", agency.path(), "--sample"}).status, 0);

  // The production invoices make room for the most files of all.
  TmuxSession clerk({"QUENTARO", agency.path(), "BORVELIN"}, {.prelude = "ulimit -Sn 64\n"});
  ASSERT_TRUE(clerk.wait_for("Unposted Production Invoice Record"));
  ASSERT_TRUE(clerk.wait_for("<F1>=Add"));
  ASSERT_TRUE(clerk.press(Key::ESC).wait_for("Accounting constants"));
  ASSERT_TRUE(clerk.type("k").wait_for("VENDOR RECORD"));
  ASSERT_TRUE(clerk.press(Key::ESC).wait_for("Accounting constants"));
  EXPECT_EQ(clerk.press(Key::ESC).wait_for_exit(), 0);
  EXPECT_TRUE(clerk.terminal_is_restored());
}

}  // namespace
}  // namespace zemlo
