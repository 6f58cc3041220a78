// A kill after a pause would mostly find a program waiting for a key. The fuse is a library that is
// preloaded into the real program, and sends it SIGKILL at a chosen point of its work on the disk.
#pragma once

#include <csignal>

namespace zemlo {

constexpr int FUSE_SIGNAL = SIGUSR1;

// From now on the program may write to, flush or remove a file `writes` times. It dies instead of
// doing so once more.
inline void light_fuse(pid_t program, int writes) {
  sigqueue(program, FUSE_SIGNAL, {.sival_int = writes});
}

}  // namespace zemlo
