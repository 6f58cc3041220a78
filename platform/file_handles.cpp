/*
 * Reads and changes this process's soft limit on open files and passes the hard one back
 * unchanged. Nonzero requests never lower the limit, while a count of 0 restores the soft value
 * that the table saved.
 */
#include "platform/file_handles.h"

#include <sys/resource.h>

#include <algorithm>

namespace zemlo {
namespace {

constexpr int FEWEST_HANDLES = 20;
constexpr int MOST_HANDLES = 255;

rlimit open_file_limit() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  return limit;
}

HandleStatus set_open_file_limit(rlim_t count) {
  const rlimit limit{.rlim_cur = count, .rlim_max = open_file_limit().rlim_max};
  return setrlimit(RLIMIT_NOFILE, &limit) == 0 ? HANDLES_SET : HANDLES_BAD_COUNT;
}

}  // namespace

OpenFileLimit raise_open_file_limit(std::uint64_t count) {
  const rlimit before = open_file_limit();
  // A count above the hard limit leaves the soft one alone rather than raising it part way.
  if (before.rlim_cur < count && before.rlim_max >= count) set_open_file_limit(count);
  const rlimit after = open_file_limit();
  return {.soft = after.rlim_cur, .hard = after.rlim_max};
}

HandleStatus FileHandleTable::set_file_handle_count(int count) {
  if (count == 0) return saved_limit_ ? set_open_file_limit(*saved_limit_) : HANDLES_NOTHING_SAVED;
  if (count < FEWEST_HANDLES || count > MOST_HANDLES) return HANDLES_BAD_COUNT;

  const rlim_t before = open_file_limit().rlim_cur;
  const HandleStatus status = set_open_file_limit(std::max<rlim_t>(before, count));
  // Saved only on success, so a refused count keeps the earlier value.
  if (status == HANDLES_SET) saved_limit_ = before;
  return status;
}

}  // namespace zemlo
