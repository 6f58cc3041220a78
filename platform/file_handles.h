#pragma once

#include <cstdint>
#include <optional>

namespace zemlo {

enum HandleStatus { HANDLES_SET = 0, HANDLES_BAD_COUNT = 2, HANDLES_NOTHING_SAVED = 3 };

// The number of files this process may have open.
class FileHandleTable {
 public:
  // A count of 20 to 255 makes room for at least that many files; a count the system will not
  // grant is a bad one. 0 puts back the limit that the last enlargement found.
  HandleStatus set_file_handle_count(int count);

 private:
  std::optional<std::uint64_t> saved_limit_;
};

}  // namespace zemlo
