#pragma once

#include <string>

namespace zemlo {

constexpr int FILE_NOT_FOUND = 2;

// 0 when the file can be opened for reading, otherwise the system's error number.
int file_exists(const std::string& path);

}  // namespace zemlo
