#pragma once

#include <span>
#include <string_view>

#include "engine/file_description.h"

namespace zemlo {

// Every data file of the system, the per-user ones once each.
std::span<const FileDescription* const> all_data_files();

// The file with this whole name, such as "APVENDOR" or "APINVABC"; null when there is none.
const FileDescription* find_data_file(std::string_view whole_name);

}  // namespace zemlo
