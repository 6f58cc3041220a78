#pragma once

#include <string>

#include "runtime/field.h"

namespace zemlo {

// What a field accepts, in a clerk's words.
std::string describe(const Field& field);

}  // namespace zemlo
