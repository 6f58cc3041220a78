#pragma once

#include <string>

namespace zemlo {

constexpr int FILE_NOT_FOUND = 2;

// Probes for a readable file. Gives 0, or the errno that tells why there is none.
int file_exists(const std::string& path);

}  // namespace zemlo
