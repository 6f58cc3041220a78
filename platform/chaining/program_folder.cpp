#include "platform/chaining/program_folder.h"

#include <algorithm>

#include "platform/text.h"

namespace zemlo {

std::filesystem::path program_folder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

bool is_bare_name(std::string_view name) {
  return !name.empty() && std::ranges::all_of(to_upper(name), [](char each) {
    return (each >= 'A' && each <= 'Z') || (each >= '0' && each <= '9') || each == '-' ||
           each == '_';
  });
}

}  // namespace zemlo
