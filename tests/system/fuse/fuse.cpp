#include "tests/system/fuse/fuse.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>

namespace zemlo {
namespace {

// Negative until the fuse is lit.
std::atomic<int>& writes_left() {
  static std::atomic<int> writes = -1;
  return writes;
}

[[gnu::constructor]] void await_lighting() {
  struct sigaction action {};
  action.sa_sigaction = [](int, siginfo_t* signal, void*) { writes_left() = signal->si_int; };
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  sigaction(FUSE_SIGNAL, &action, nullptr);
}

template <class Result, class... Arguments>
Result burn_and_call(const char* function, Arguments... arguments) {
  if (writes_left()-- == 0) raise(SIGKILL);
  return reinterpret_cast<Result (*)(Arguments...)>(dlsym(RTLD_NEXT, function))(arguments...);
}

}  // namespace

// The calls by which the database changes what is on the disk.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name): the library's are reserved
extern "C" {

ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset) {
  return burn_and_call<ssize_t>("pwrite64", file, bytes, count, offset);
}

int fdatasync(int file) { return burn_and_call<int>("fdatasync", file); }
int fsync(int file) { return burn_and_call<int>("fsync", file); }
int unlink(const char* path) noexcept { return burn_and_call<int>("unlink", path); }

}  // extern "C"
// NOLINTEND(readability-inconsistent-declaration-parameter-name)

}  // namespace zemlo
