#pragma once

#include <cstdint>
#include <optional>

namespace zemlo {

// Every program has room for this many open files: for the largest handle table that a program
// asks for, and above it for the two descriptors that hand the block and the terminal over.
constexpr int PROGRAM_OPEN_FILES = 64;

struct OpenFileLimit {
  std::uint64_t soft;
  std::uint64_t hard;
};

// Raises the soft limit to `count` where it is lower, for this process and the programs it
// starts. Gives the limit as it then stands, whose soft part stays lower when the hard one is.
OpenFileLimit raise_open_file_limit(std::uint64_t count);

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
