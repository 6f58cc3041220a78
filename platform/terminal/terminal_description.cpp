/*
 * Asks terminfo whether the terminal can move its cursor and which bytes its special keys send.
 * The sequences go to KeyDecoder, which tries them before the common spellings.
 */
#include "platform/terminal/terminal_description.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/terminal/curses_api.h"

namespace zemlo {
namespace {

constexpr auto KEY_CAPABILITIES = std::to_array<std::pair<const char*, Key>>({
    {"kcuu1", Key::UP},   {"kcud1", Key::DOWN}, {"kcub1", Key::LEFT},     {"kcuf1", Key::RIGHT},
    {"khome", Key::HOME}, {"kend", Key::END},   {"kpp", Key::PAGE_UP},    {"knp", Key::PAGE_DOWN},
    {"kich1", Key::INS},  {"kdch1", Key::DEL},  {"kcbt", Key::SHIFT_TAB}, {"kent", Key::ENTER},
    {"kf1", Key::F1},     {"kf2", Key::F2},     {"kf3", Key::F3},         {"kf4", Key::F4},
    {"kf5", Key::F5},     {"kf6", Key::F6},     {"kf7", Key::F7},         {"kf8", Key::F8},
    {"kf9", Key::F9},     {"kf10", Key::F10},   {"kf11", Key::F11},       {"kf12", Key::F12},
});

// `name` is one of the standard string capabilities.
std::string_view capability(const char* name) {
  // tigetstr gives null for a capability that the terminal lacks, but a pointer of -1 for a name
  // that is no string capability, so the null test suffices only for proper names.
  const char* value = tigetstr(name);
  return value == nullptr ? "" : value;
}

}  // namespace

bool can_place_cursor() { return !capability("cup").empty(); }

std::vector<KeySequence> described_key_sequences() {
  std::vector<KeySequence> sequences;
  for (const auto& [name, key] : KEY_CAPABILITIES) {
    const std::string_view bytes = capability(name);
    // An empty sequence would match any input with a length of 0, and Keyboard::receive would
    // never get past it. Single bytes are left to the decoder's own rules.
    if (bytes.size() > 1) sequences.push_back({std::string(bytes), key});
  }
  return sequences;
}

}  // namespace zemlo
