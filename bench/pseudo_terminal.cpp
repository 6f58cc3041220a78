/*
 * Runs a program on a pseudo-terminal and plays the clerk at the other end. start gives the
 * program the far side as its standard input and output; then type writes keys and await reads
 * what is painted. Output that await reads beyond its text is dropped, so a later await cannot
 * find it.
 */
#include "bench/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <string>

#include "bench/comparison.h"
#include "platform/screen.h"

namespace zemlo {

PseudoTerminal::PseudoTerminal() : master_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
  const winsize size{.ws_row = SCREEN_ROWS, .ws_col = SCREEN_COLUMNS};
  // The far side cannot be opened until it is unlocked, and the size must be set before a program
  // asks for it.
  require(unlockpt(master_.number()) == 0 && ioctl(master_.number(), TIOCSWINSZ, &size) == 0,
          "there is no pseudo-terminal");
}

PseudoTerminal::~PseudoTerminal() {
  // A process id of 0 would make kill strike this process's own group.
  if (program_ == 0) return;
  kill(program_, SIGKILL);
  waitpid(program_, nullptr, 0);
}

void PseudoTerminal::start(const char* executable) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, ptsname(master_.number()), O_RDWR, 0);
  posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDOUT_FILENO);
  std::string name = executable;
  std::string term = "TERM=xterm-256color";
  std::string locale = "LANG=C.UTF-8";
  const std::array<char*, 2> arguments{name.data(), nullptr};
  // The program gets these two variables and nothing of the caller's environment.
  const std::array<char*, 3> environment{term.data(), locale.data(), nullptr};
  const int error =
      posix_spawn(&program_, executable, &actions, nullptr, arguments.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  require(error == 0, "the program did not start");
}

void PseudoTerminal::type(std::string_view bytes) const {
  require(write(master_.number(), bytes.data(), bytes.size()) == std::ssize(bytes),
          "a key was not taken");
}

void PseudoTerminal::await(std::string_view text) const {
  constexpr int patience_ms = 10'000;
  std::string output;
  // The text may arrive in pieces, so the whole output is searched again after a read. The
  // patience starts anew with each poll.
  while (output.find(text) == std::string::npos) {
    pollfd watched{master_.number(), POLLIN};
    require(poll(&watched, 1, patience_ms) == 1, "the program did not show what was expected");
    std::array<char, 4096> bytes;
    const ssize_t count = read(master_.number(), bytes.data(), bytes.size());
    require(count > 0, "the program has ended");
    output.append(bytes.data(), count);
  }
}

}  // namespace zemlo
