/*
 * Tests whether a path exists and words the error when one cannot be used. For a denied
 * permission, cannot_use looks for the obstacle from the outside in: a closed folder on the way,
 * then a folder in which the file may not be made, then the file itself.
 */
#include "suite/files/path_access.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/text.h"

namespace zemlo {
namespace {

namespace fs = std::filesystem;

// The first folder on the way to `path` that this user may not look into, if there is one.
fs::path closed_folder_before(const fs::path& path) {
  // For /srv/agency/file this tries /, /srv and /srv/agency in turn. A bare file name has no
  // parent, so the result is empty.
  fs::path folder;
  for (const fs::path& part : path.parent_path()) {
    folder /= part;
    if (faccessat(AT_FDCWD, folder.c_str(), X_OK, AT_EACCESS) != 0) return folder;
  }
  return {};
}

}  // namespace

bool lies_at(const fs::path& path) {
  std::error_code error;
  const bool found = fs::exists(path, error);
  // A missing file sets no error. Without this throw, a file behind a closed folder would pass for
  // a missing one.
  if (error) throw cannot_use(path, error);
  return found;
}

std::runtime_error cannot_use(const fs::path& path, std::error_code error, Wanted wanted) {
  if (error != std::errc::permission_denied) {
    return std::runtime_error(concat(path.string(), " cannot be used (", error.message(), ")."));
  }
  if (const fs::path folder = closed_folder_before(path); !folder.empty()) {
    return std::runtime_error(concat("This user may not open the folder ", folder.string(),
                                     ". Ask your administrator for the right to open it."));
  }
  std::error_code unknown;
  if (wanted == Wanted::CHANGE && !fs::exists(path, unknown) && path.has_parent_path()) {
    return std::runtime_error(concat("This user may not make ", path.string(),
                                     ". Ask your administrator for the right to change the folder ",
                                     path.parent_path().string(), "."));
  }
  const std::string_view verb = wanted == Wanted::READ ? "read" : "change";
  return std::runtime_error(concat("This user may not ", verb, " ", path.string(),
                                   ". Ask your administrator for the right to ", verb, " it."));
}

}  // namespace zemlo
