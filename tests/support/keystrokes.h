#pragma once

#include <string>
#include <string_view>

namespace zemlo {

// What a terminal sends for keys written as a clerk would note them: "F1 ACME Enter 10.00 F9".
// A word that names no key is typed as it stands.
std::string keystrokes(std::string_view words);

}  // namespace zemlo
