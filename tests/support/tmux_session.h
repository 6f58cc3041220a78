// A real executable on a real terminal, for the few tests that need one.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"
#include "platform/screen.h"
#include "tests/support/temporary_folder.h"

namespace zemlo {

struct TmuxOptions {
  int columns = SCREEN_COLUMNS;
  int rows = SCREEN_ROWS;
  std::string prelude;  // shell commands to run first, such as "export TERM=vt100"
};

// Runs one command in a tmux server of its own, which ends with the scope. All text is UTF-8.
//
//   TmuxSession clerk({"QUENTARO", installation.path(), "PELMORIS"});
//   ASSERT_TRUE(clerk.wait_for("Vendor Classification Record"));
//   clerk.press(Key::F1).type("AB").press(Key::ENTER);
class TmuxSession {
 public:
  // The command's first word names an executable of this build, or is an absolute path.
  explicit TmuxSession(const std::vector<std::string>& command, const TmuxOptions& options = {});
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;
  ~TmuxSession();

  // Sends these very bytes, all at once.
  TmuxSession& type(std::string_view text);
  // Sends what tmux sends for the key.
  TmuxSession& press(Key key);

  void resize(int columns, int rows);
  pid_t process() const;
  void send_signal(int number) const;
  void close_terminal();

  // Every wait is bounded, and generously: a busy machine must not fail a test.
  [[nodiscard]] testing::AssertionResult wait_for(std::string_view text) const;
  [[nodiscard]] testing::AssertionResult wait_until_gone(std::string_view text) const;
  // Nothing when the command does not end.
  [[nodiscard]] std::optional<int> wait_for_exit() const;

  // Rows come without their trailing blanks and count from 1.
  std::string screen() const;
  std::string row(int number) const;
  // With the escape sequences that select colours and attributes.
  std::string styled_row(int number) const;

  // After the exit: the modes, the screen and the cursor are the shell's again.
  [[nodiscard]] testing::AssertionResult terminal_is_restored() const;

 private:
  std::string tmux(const std::string& arguments) const;
  std::string note(std::string_view name) const;

  TemporaryFolder folder_;
};

}  // namespace zemlo
