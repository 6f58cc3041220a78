/*
 * Creates files and folders for a whole group with POSIX calls; a new file is either complete on
 * disk or removed again before the error is thrown.
 */
#include "platform/storage/group_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/storage/failures.h"

namespace zemlo {
namespace {

constexpr mode_t OWNER_AND_GROUP = 0660;

bool write_durably(int descriptor, std::string_view content) {
  // One write may take only part: if 6 of 10 bytes go, the loop sends the other 4.
  while (!content.empty()) {
    const ssize_t written = write(descriptor, content.data(), content.size());
    if (written <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return fsync(descriptor) == 0;
}

}  // namespace

void create_group_file(const std::filesystem::path& path, std::string_view content) {
  // O_EXCL makes check and creation one step, so of two clerks who start together only one fills
  // the file.
  const int descriptor =
      open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, OWNER_AND_GROUP);
  if (descriptor < 0 && errno == EEXIST) return;
  if (descriptor < 0) throw system_failure(errno);

  // Overrules the umask. A file share that has no modes refuses this, and that does no harm.
  fchmod(descriptor, OWNER_AND_GROUP);
  // errno is saved here because close and unlink may overwrite it.
  const int error_number = content.empty() || write_durably(descriptor, content) ? 0 : errno;
  close(descriptor);
  if (error_number == 0) return;
  unlink(path.c_str());
  throw system_failure(error_number);
}

void pass_on_group(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code only_the_owner_can;
  fs::permissions(folder, fs::perms::set_gid, fs::perm_options::add, only_the_owner_can);
}

}  // namespace zemlo
