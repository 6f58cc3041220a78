// What keeps this user from a folder or a file, in words that name it and the missing right.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace zemlo {

// Whether anything lies at the path. Throws std::runtime_error when that cannot be told.
bool lies_at(const std::filesystem::path& path);

enum class Wanted { READ, CHANGE };

// What `error` means for `path`, which this user wanted to read or to change.
std::runtime_error cannot_use(const std::filesystem::path& path, std::error_code error,
                              Wanted wanted = Wanted::READ);

}  // namespace zemlo
