#pragma once

#include <string_view>

namespace zemlo {

// What most files show in place of a name when a code is not found.
constexpr std::string_view NOT_IN_FILE = "*** Not in file ***";

}  // namespace zemlo
