/*
 * Turns a line of words into terminal input by replacing key names with their byte sequences.
 */
#include "tests/support/keystrokes.h"

#include <map>
#include <sstream>

namespace zemlo {

std::string keystrokes(std::string_view words) {
  const std::map<std::string, std::string> sequences{
      {"Enter", "\r"},    {"Esc", "\033"},     {"Ctrl+U", "\x15"}, {"Up", "\033[A"},
      {"Down", "\033[B"}, {"PgDn", "\033[6~"}, {"F1", "\033OP"},   {"F2", "\033OQ"},
      {"F3", "\033OR"},   {"F4", "\033OS"},    {"F9", "\033[20~"}};
  std::string bytes;
  std::istringstream input{std::string(words)};
  // Blanks only separate words and are never sent: "ACME Enter" gives "ACME" and a carriage
  // return.
  for (std::string word; input >> word;)
    bytes += sequences.contains(word) ? sequences.at(word) : word;
  return bytes;
}

}  // namespace zemlo
