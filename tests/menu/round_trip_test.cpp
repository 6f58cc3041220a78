// The system as a clerk meets it: the real executables on a real terminal.
#include <gmock/gmock.h>

#include "tests/support/shell.h"
#include "tests/support/tmux_session.h"

namespace zemlo {
namespace {

TEST(RoundTrip, FromTheMenuToANewVendorClassAndBackAndOut) {
  const TemporaryFolder agency;
  ASSERT_EQ(run_executable("zemlo-files", {"init", agency.path(), "--sample"}).status, 0);

  TmuxSession clerk({"QUENTARO", agency.path()});
  ASSERT_TRUE(clerk.wait_for("Vendor classes"));
  ASSERT_TRUE(clerk.type("l").wait_for("<F1>=Add"));
  clerk.press(Key::F1).type("zz").press(Key::ENTER).type("Café suppliers").press(Key::TAB);
  ASSERT_TRUE(clerk.type("12").wait_for("Café suppliers"));
  ASSERT_TRUE(clerk.press(Key::F9).wait_until_gone("Café suppliers"));
  ASSERT_TRUE(clerk.press(Key::ESC).wait_for("<F1>=Add"));
  ASSERT_TRUE(clerk.press(Key::ESC).wait_for("Vendor classes"));
  EXPECT_EQ(clerk.press(Key::ESC).wait_for_exit(), 0);

  EXPECT_TRUE(clerk.terminal_is_restored());
  // The database was closed in good order: all of it is in the one file, and the log is empty.
  EXPECT_EQ(file_size(agency.path() / "zemlo.db-wal"), 0);
  EXPECT_THAT(run_executable("zemlo-files", {"dump", agency.path(), "APVCLASS"}).output,
              testing::HasSubstr("\nZZCafé suppliers                 12.00"));
}

}  // namespace
}  // namespace zemlo
