#include "platform/terminal/raw_mode.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace zemlo {

RawMode::RawMode(const termios& shell_modes) : shell_modes_(shell_modes) {
  constexpr cc_t ctrl_c = 3;
  termios raw = shell_modes;
  raw.c_iflag &= ~(ICRNL | INLCR | IGNCR | ISTRIP | IXON);
  raw.c_oflag &= ~OPOST;
  raw.c_lflag &= ~(ECHO | ECHONL | ICANON | IEXTEN);
  raw.c_lflag |= ISIG | NOFLSH;
  raw.c_cc[VINTR] = ctrl_c;
  raw.c_cc[VQUIT] = _POSIX_VDISABLE;
  raw.c_cc[VSUSP] = _POSIX_VDISABLE;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) {
    throw std::system_error(errno, std::generic_category(), "the terminal cannot be set up");
  }
}

// Keys that were meant for a form are dropped: the shell would take them for a command.
RawMode::~RawMode() { tcsetattr(STDIN_FILENO, TCSAFLUSH, &shell_modes_); }

}  // namespace zemlo
