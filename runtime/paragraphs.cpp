/*
 * Cuts line after line off the front of the text and drops the blank or line feed at each cut; the
 * width must be at least 1.
 */
#include "runtime/paragraphs.h"

#include <algorithm>

namespace zemlo {

std::vector<std::string> wrap_paragraphs(std::string_view text, int width) {
  const auto most = static_cast<std::size_t>(width);
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::size_t end = std::min(text.find('\n'), text.size());
    if (end > most) end = text.rfind(' ', most);
    const bool at_separator = end != std::string_view::npos;
    // A word wider than the line is split without losing a character.
    if (!at_separator) end = most;
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + (at_separator ? 1 : 0), text.size()));
  }
  return lines;
}

}  // namespace zemlo
