// Records as lines of UTF-8. Both routines throw a std::runtime_error that names what is wrong.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace zemlo {

enum LoadMode { ADD_ONLY, REPLACE_SAME };

// All of the lines or none. A per-user file is created when it is missing.
void load_records(const std::filesystem::path& folder, const std::string& file_name,
                  std::istream& lines, LoadMode mode);

void dump_records(const std::filesystem::path& folder, const std::string& file_name,
                  std::ostream& lines);

}  // namespace zemlo
