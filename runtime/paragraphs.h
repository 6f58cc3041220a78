#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zemlo {

// Breaks a text into lines of at most `width`, at blanks where it can and at every line feed.
std::vector<std::string> wrap_paragraphs(std::string_view text, int width);

}  // namespace zemlo
