#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace zemlo {

// The text files of the sample agency, and the day that their dates count from.
struct Sample {
  std::filesystem::path folder;
  LocalTime today;

  // A file of the folder with its date placeholders filled in; sample/README.md lists them.
  // Throws std::runtime_error when it cannot be read.
  std::string read(std::string_view file_name) const;
};

}  // namespace zemlo
