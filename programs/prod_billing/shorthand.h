// Descriptions may hold two-letter codes, each introduced by the installation's marker.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/shorthand_code.h"

namespace zemlo {

// Nothing when the installation has no shorthand.
std::optional<char> load_shorthand_marker(ShorthandCodeFile& codes);

// A code that is not on file stays, in capitals.
std::string expand_shorthand_codes(ShorthandCodeFile& codes, char marker, std::string_view text);

struct WrappedText {
  std::vector<std::string> lines;
  bool fits = true;  // when it does not, the last line holds all the rest
};

// Breaks at blanks. A word that fills the width is cut there and gets a "-".
WrappedText wrap_text_into_lines(std::string_view text, std::size_t most_lines, std::size_t width);

}  // namespace zemlo
