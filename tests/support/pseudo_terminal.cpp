/*
 * Runs a real program on the far side of a pseudo-terminal and talks to it through the master
 * side. A test starts the program, types bytes and waits for text in the output. The process
 * number is kept until the program has been reaped, either by fatal_signal or by the destructor.
 */
#include "tests/support/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>

#include <array>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/screen.h"
#include "platform/text.h"

namespace zemlo {
namespace {

// Generous: a busy machine must not fail a test.
constexpr int PATIENCE_MS = 120'000;

// The extra last pointer stays null, as the spawn call requires. The pointers lead into the given
// words, which must outlive them.
std::vector<char*> null_terminated(std::vector<std::string>& words) {
  std::vector<char*> pointers(words.size() + 1);
  for (std::size_t word = 0; word < words.size(); ++word) pointers[word] = words[word].data();
  return pointers;
}

std::string terminal_path(const Descriptor& master) {
  std::array<char, PATH_MAX> path{};
  ptsname_r(master.number(), path.data(), path.size());
  return path.data();
}

}  // namespace

// The master closes on exec, so the program does not inherit it and can notice when the terminal
// goes away.
PseudoTerminal::PseudoTerminal() : master_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
  const winsize size{.ws_row = SCREEN_ROWS, .ws_col = SCREEN_COLUMNS};
  if (unlockpt(master_.number()) != 0 || ioctl(master_.number(), TIOCSWINSZ, &size) != 0) {
    throw std::runtime_error("there is no pseudo-terminal");
  }
}

PseudoTerminal::~PseudoTerminal() {
  // Zero means never started or already reaped. Passing it to kill would hit the test's own
  // process group.
  if (program_ == 0) return;
  kill(program_, SIGKILL);
  waitpid(program_, nullptr, 0);
}

void PseudoTerminal::start(std::vector<std::string> command, std::vector<std::string> environment) {
  environment.insert(environment.end(), {"TERM=xterm-256color", "LANG=C.UTF-8"});
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The program's input is the terminal, opened by path, and its output is a copy of that. Its
  // error output stays that of the test.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, terminal_path(master_).c_str(), O_RDWR,
                                   0);
  posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDOUT_FILENO);
  // The temporary pointer lists live until the end of this statement, which is long enough for the
  // call. The error is returned, not left in errno.
  const int error =
      posix_spawn(&program_, command.at(0).c_str(), &actions, nullptr,
                  null_terminated(command).data(), null_terminated(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error(command.at(0) + " did not start");
}

void PseudoTerminal::type(std::string_view bytes) const {
  if (write(master_.number(), bytes.data(), bytes.size()) != std::ssize(bytes)) {
    throw std::runtime_error("a key was not taken");
  }
}

// The output is gathered across reads, so a text split between two of them is still found. It is
// local to the call: whatever was read along with the text is gone for the next call.
bool PseudoTerminal::shows(std::string_view text) const {
  std::string output;
  while (output.find(text) == std::string::npos) {
    pollfd watched{master_.number(), POLLIN};
    // The patience starts afresh with each piece of output, so only silence runs it out.
    if (poll(&watched, 1, PATIENCE_MS) != 1) {
      // The sequences must not take effect on the terminal of whoever reads this.
      std::erase(output, '\033');
      throw std::runtime_error(concat("\"", text, "\" never came after: ", output));
    }
    std::array<char, 4096> bytes;
    const ssize_t count = read(master_.number(), bytes.data(), bytes.size());
    // Once the program has closed its side, the read fails or gives nothing.
    if (count <= 0) return false;
    output.append(bytes.data(), count);
  }
  return true;
}

void PseudoTerminal::await(std::string_view text) const {
  if (!shows(text)) throw std::runtime_error(concat("the program ended before \"", text, "\""));
}

int PseudoTerminal::fatal_signal() {
  int status = 0;
  // Clearing the number keeps the destructor from signalling a process that has been reaped. With
  // no program the status stays 0, and so does the answer.
  if (program_ != 0) waitpid(std::exchange(program_, 0), &status, 0);
  return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

}  // namespace zemlo
