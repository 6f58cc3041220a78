// The settings file of an installation, as the menu and the files tool both read it.
#pragma once

#include <toml++/toml.h>

#include <filesystem>

namespace zemlo {

// An empty table when there is no such file. Throws std::runtime_error with a line that names
// the file, and the line of it that cannot be read.
toml::table read_settings_file(const std::filesystem::path& path);

}  // namespace zemlo
