#pragma once

#include <filesystem>

#include "suite/files/sample.h"

namespace zemlo {

// Makes the settings and every shared file in a new or empty folder, for its owner and the
// owner's group alone, and loads the sample if there is one. When it throws, it has taken all of
// that away again.
void create_installation(const std::filesystem::path& folder, const Sample* sample);

}  // namespace zemlo
