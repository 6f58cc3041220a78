/*
 * Puts errors of the file system into sentences that tell a user what is wrong and whom to ask.
 * cannot_use() sorts them: a missing right is traced to the folder or file that lacks it, and the
 * rest go by their error code. It returns the exception, and the caller throws it.
 */
#include "suite/shared/path_access.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/text.h"

namespace zemlo {
namespace {

namespace fs = std::filesystem;

// The first folder on the way to `path` that this user may not look into, if there is one.
fs::path closed_folder_before(const fs::path& path) {
  fs::path folder;
  // For "/a/b/c" this tries "/", "/a" and "/a/b". It goes from the front because nothing behind a
  // closed folder can be looked at. X_OK on a folder is the right to pass through it.
  for (const fs::path& part : path.parent_path()) {
    folder /= part;
    if (faccessat(AT_FDCWD, folder.c_str(), X_OK, AT_EACCESS) != 0) return folder;
  }
  return {};
}

// The first part of the way to `path` that is there but is no folder, if there is one.
fs::path file_before(const fs::path& path) {
  fs::path part;
  // For "/data/notes.txt/zemlo.db" this stops at "/data/notes.txt". The last part of the path is
  // not tested.
  for (const fs::path& name : path.parent_path()) {
    part /= name;
    std::error_code unknown;
    const fs::file_status status = fs::status(part, unknown);
    if (fs::exists(status) && !fs::is_directory(status)) return part;
  }
  return {};
}

// What the system found, other than a missing right.
std::string trouble_with(const fs::path& path, std::error_code error) {
  const std::string name = path.string();
  // The system gives this one code both when a part on the way is a file and when the path itself
  // should have been a folder, so the way is searched to tell them apart.
  if (error == std::errc::not_a_directory) {
    if (const fs::path file = file_before(path); !file.empty()) {
      return concat(name, " cannot be reached: ", file.string(), " is a file, not a folder.");
    }
    return concat(name, " is not a folder.");
  }
  if (error == std::errc::no_such_file_or_directory) return concat(name, " is not there.");
  if (error == std::errc::filename_too_long) return concat("The name ", name, " is too long.");
  if (error == std::errc::too_many_symbolic_link_levels) {
    return concat(name, " cannot be reached: its links lead round in a circle.");
  }
  if (error == std::errc::read_only_file_system) {
    return concat(name, " lies on a disk that may only be read. Ask your administrator.");
  }
  if (error == std::errc::no_space_on_device) {
    return concat("The disk is full: ", name, " cannot be written. Ask your administrator.");
  }
  if (error == std::errc::io_error) {
    return concat(name, " cannot be read from the disk. Ask your administrator to check it.");
  }
  return concat(name, " cannot be used: the system gives error number ",
                std::to_string(error.value()), ". Tell your administrator.");
}

}  // namespace

bool lies_at(const fs::path& path) {
  std::error_code error;
  // A path that is not there gives false without an error; an error means that the system could
  // not tell.
  const bool found = fs::exists(path, error);
  if (error) throw cannot_use(path, error);
  return found;
}

std::runtime_error cannot_use(const fs::path& path, std::error_code error, Wanted wanted) {
  if (error != std::errc::permission_denied && error != std::errc::operation_not_permitted) {
    return std::runtime_error(trouble_with(path, error));
  }
  // This comes first because rights on the file itself do not help while a folder before it is
  // closed.
  if (const fs::path folder = closed_folder_before(path); !folder.empty()) {
    return std::runtime_error(concat("This user may not open the folder ", folder.string(),
                                     ". Ask your administrator for the right to open it."));
  }
  std::error_code unknown;
  // Making a new file needs a right on its folder, so the folder is named. A bare name such as "x"
  // has no folder to name and gets the general sentence below.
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
