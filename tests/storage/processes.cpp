/*
 * Runs work in a forked child and carries its outcome back as an exit code, which succeeded waits
 * for and reads.
 */
#include "tests/storage/processes.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace zemlo {

pid_t start_process(const std::function<void()>& work) {
  // Output still in the buffers would be copied by the fork and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child > 0) return child;

  EXPECT_NO_THROW(work());
  std::fflush(nullptr);
  // _exit runs none of the clean-up inherited from the parent, and does not flush either, hence
  // the call above.
  _exit(testing::Test::HasFailure() ? 1 : 0);
}

bool succeeded(pid_t child) {
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace zemlo
