/*
 * Turns the key names of one settings section into keys and sees that a help key does not clash
 * with another key. Each name goes through the parser for its kind, and the result replaces the
 * value that HotKeys already holds. The check for shared keys comes last, on the merged values, so
 * it also sees the keys that the section left alone.
 */
#include "suite/menu/hot_key_settings.h"

#include <array>
#include <utility>

#include "platform/text.h"

namespace zemlo {
namespace {

// Help is asked for in a field, where F9 and F10 are taken.
constexpr std::string_view HELP_KEYS = R"(one of "F1" to "F8", "F11" and "F12")";
// The calculator also opens from the command bars, which take F1 to F9.
constexpr std::string_view CALCULATOR_KEYS = R"("F11" or "F12")";

std::optional<Key> parse_calculator_key(std::string_view name) {
  if (name == "F11") return Key::F11;
  if (name == "F12") return Key::F12;
  return std::nullopt;
}

std::optional<Key> parse_help_key(std::string_view name) {
  // With the length fixed at two, comparing as text puts "F1" to "F8" in order. "F9", "F11" and
  // the rest go on to the other parser, which takes two names and gives nothing for others.
  if (name.size() != 2 || name < "F1" || name > "F8") return parse_calculator_key(name);
  // "F3" gives F1 + 2, so Key must number F1 to F8 without a gap.
  return static_cast<Key>(static_cast<int>(Key::F1) + (name[1] - '1'));
}

// Only the calculator's two keys may be the same.
void refuse_shared_keys(const SettingsTable& section, const HotKeys& keys) {
  constexpr std::size_t help_keys = 2;
  const auto uses =
      std::to_array<std::pair<std::string_view, Key>>({{"help", keys.help},
                                                       {"list_help", keys.list_help},
                                                       {"calculator", keys.popup},
                                                       {"second_calculator", keys.second_popup}});
  // Only the help keys lead a pair, so the last two are never compared with each other.
  for (std::size_t first = 0; first < help_keys; ++first) {
    for (std::size_t second = first + 1; second < uses.size(); ++second) {
      if (uses[first].second != uses[second].second) continue;
      std::string_view written = uses[first].first;
      std::string_view other = uses[second].first;
      // The complaint needs a line to point at. If "help" was left out and clashes with a written
      // "calculator", the names change places and the calculator's line is named.
      if (!section.has(written)) std::swap(written, other);
      section.refuse(written, concat("another key than that of ", other));
    }
  }
}

}  // namespace

void read_hot_keys(SettingsTable& section, HotKeys& keys) {
  section.text("help", keys.help, parse_help_key, HELP_KEYS);
  section.text("list_help", keys.list_help, parse_help_key, HELP_KEYS);
  section.text("calculator", keys.popup, parse_calculator_key, CALCULATOR_KEYS);
  section.text("second_calculator", keys.second_popup, parse_calculator_key, CALCULATOR_KEYS);
  refuse_shared_keys(section, keys);
}

}  // namespace zemlo
