/*
 * Waits with one poll for both signals and typed input, and turns them into a TerminalEvent.
 * Signals are blocked and read from a descriptor, so they arrive in step with the input. A window
 * change is reported in the event, while an ending signal or a closed terminal throws
 * ConsoleClosed.
 */
#include "platform/terminal/terminal_events.h"

#include <poll.h>
#include <sys/signalfd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>

#include "platform/console.h"

namespace zemlo {
namespace {

constexpr const char* TERMINAL_GONE = "the terminal was closed";

Descriptor hold_back_signals() {
  sigset_t held;
  sigemptyset(&held);
  for (const int number : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGWINCH}) sigaddset(&held, number);
  // Blocking comes first: a signal that is not blocked would take its usual action instead of
  // waiting in the descriptor.
  sigprocmask(SIG_BLOCK, &held, nullptr);
  Descriptor signals(signalfd(-1, &held, SFD_CLOEXEC | SFD_NONBLOCK));
  if (signals.number() < 0) throw std::system_error(errno, std::generic_category(), "signalfd");
  return signals;
}

int poll_timeout(Deadline deadline) {
  if (!deadline) return -1;
  // Rounded up, since 0.4 ms cut to 0 would make the caller spin until the deadline. A deadline
  // already past gives 0, which polls without waiting.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - SteadyClock::now());
  return std::max(static_cast<int>(left.count()), 0);
}

// Whether the window changed its size. Every other signal ends the run.
bool take_signal(int descriptor) {
  signalfd_siginfo signal{};
  if (read(descriptor, &signal, sizeof signal) != sizeof signal) return false;
  if (signal.ssi_signo == SIGWINCH) return true;
  throw ConsoleClosed(signal.ssi_signo == SIGHUP ? TERMINAL_GONE : "stopped on request");
}

std::string read_input() {
  std::array<char, 4096> bytes;
  const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
  if (count > 0) return {bytes.data(), static_cast<std::size_t>(count)};
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return "";
  // RawMode sets VMIN to 1, so a count of 0 does not mean that no key was typed but that the input
  // has ended.
  throw ConsoleClosed(TERMINAL_GONE);
}

}  // namespace

TerminalEvents::TerminalEvents() : signals_(hold_back_signals()) {}

TerminalEvent TerminalEvents::wait(Deadline deadline) const {
  std::array<pollfd, 2> watched{{{signals_.number(), POLLIN}, {STDIN_FILENO, POLLIN}}};
  // After an interruption both `revents` are still zero, and the caller gets an empty event.
  if (poll(watched.data(), watched.size(), poll_timeout(deadline)) < 0 && errno != EINTR) {
    throw ConsoleClosed(TERMINAL_GONE);
  }
  const auto& [signals, keyboard] = watched;
  TerminalEvent event;
  if (signals.revents != 0) event.resized = take_signal(signals.fd);
  if (keyboard.revents != 0) event.input = read_input();
  return event;
}

}  // namespace zemlo
