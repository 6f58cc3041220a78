// The three kinds of invoice and order, which share their files.
#pragma once

#include <string_view>

namespace zemlo {

constexpr std::string_view KIND_PRODUCTION = "P";
constexpr std::string_view KIND_MEDIA = "M";
constexpr std::string_view KIND_AGENCY = "A";

}  // namespace zemlo
