// The programs all stand in one folder and know each other by name alone.
#pragma once

#include <filesystem>
#include <string_view>

namespace zemlo {

// The folder of the running executable.
std::filesystem::path program_folder();

// Letters, digits, "-" and "_" only, so that the name cannot lead out of that folder.
bool is_bare_name(std::string_view name);

}  // namespace zemlo
