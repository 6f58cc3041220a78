// Files that the owner's whole group may use, and nobody else.
#pragma once

#include <filesystem>
#include <string_view>

namespace zemlo {

// Leaves a file that is already there as it is. Throws RunTimeError.
void create_group_file(const std::filesystem::path& path, std::string_view content);

// Makes new files in the folder belong to the folder's group, whichever clerk creates them.
void pass_on_group(const std::filesystem::path& folder);

}  // namespace zemlo
