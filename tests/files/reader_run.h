// zemlo-files run by a user who may read an installation but not write it.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "suite/files/sample.h"

namespace zemlo {

// How a run in a child ended, and what it printed.
struct ChildRun {
  int status = -1;  // also when the child could not be run or did not end by itself
  std::string output;
  std::string errors;
};

// Who runs it. Root may write whatever the modes say, so as root a reader becomes nobody first.
enum class RunAs { READER, OWNER };

// A run in a child process. What it prints can be read as it comes, and it waits while nobody
// reads it.
class ReaderRun {
 public:
  ReaderRun(const std::vector<std::string>& arguments, const Sample& sample,
            const std::string& input = "", RunAs who = RunAs::READER);
  ReaderRun(const ReaderRun&) = delete;
  ReaderRun& operator=(const ReaderRun&) = delete;
  ~ReaderRun();

  // At most `most` bytes of what it has printed since; empty once it has printed all.
  std::string read_printed(std::size_t most);

  // Waits for the end. What was read already is not in the output.
  ChildRun finish();

 private:
  pid_t child_ = -1;
  int output_ = -1;
  int errors_ = -1;
};

inline ChildRun run_as_reader(const std::vector<std::string>& arguments, const Sample& sample,
                              const std::string& input = "") {
  return ReaderRun(arguments, sample, input).finish();
}

void set_modes(const std::filesystem::path& folder, std::filesystem::perms folder_mode,
               std::filesystem::perms file_mode);

}  // namespace zemlo
