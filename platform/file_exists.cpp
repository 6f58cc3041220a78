#include "platform/file_exists.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace zemlo {

static_assert(FILE_NOT_FOUND == ENOENT);

// The file is not really opened: closing it would release every lock this process has on it.
int file_exists(const std::string& path) {
  return faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0 ? 0 : errno;
}

}  // namespace zemlo
