/*
 * Finds the key for an escape sequence by exact comparison with a table of spellings, and works
 * out the application keypad from its letter. The caller must cut the sequence at its final byte
 * first, because a longer text that only begins with a spelling does not match.
 */
#include "platform/terminal/key_sequences.h"

#include <algorithm>
#include <array>

namespace zemlo {
namespace {

struct Spellings {
  Key key;
  // Rows with fewer than five spellings end in empty views, so `common_key` must not be given an
  // empty text: it would match the first row.
  std::array<std::string_view, 5> sequences;
};

constexpr auto COMMON_KEYS = std::to_array<Spellings>({
    {Key::UP, {"[A", "OA"}},
    {Key::DOWN, {"[B", "OB"}},
    {Key::RIGHT, {"[C", "OC"}},
    {Key::LEFT, {"[D", "OD"}},
    {Key::HOME, {"[H", "OH", "[1~", "[7~"}},
    {Key::END, {"[F", "OF", "[4~", "[8~"}},
    {Key::INS, {"[2~"}},
    {Key::DEL, {"[3~"}},
    {Key::PAGE_UP, {"[5~"}},
    {Key::PAGE_DOWN, {"[6~"}},
    {Key::CTRL_HOME, {"[1;5H", "O5H", "[1;5~", "[7;5~", "[7^"}},
    {Key::SHIFT_TAB, {"[Z", "[1;2Z", "[27;2;9~", "[9;2u"}},
    // Never Esc and "x": those are two keys typed ahead.
    {Key::ALT_X, {"[27;3;120~", "[120;3u"}},
    {Key::ENTER, {"OM"}},
    {Key::F1, {"OP", "[P", "[11~", "[[A"}},
    {Key::F2, {"OQ", "[Q", "[12~", "[[B"}},
    {Key::F3, {"OR", "[13~", "[[C"}},
    {Key::F4, {"OS", "[S", "[14~", "[[D"}},
    {Key::F5, {"[15~", "[[E"}},
    {Key::F6, {"[17~"}},
    {Key::F7, {"[18~"}},
    {Key::F8, {"[19~"}},
    {Key::F9, {"[20~"}},
    {Key::F10, {"[21~"}},
    {Key::F11, {"[23~"}},
    {Key::F12, {"[24~"}},
});

// In application mode the keypad sends "Oj" to "Oy" for these.
constexpr std::string_view KEYPAD = "*+,-./0123456789";

}  // namespace

std::optional<Key> common_key(std::string_view sequence) {
  // The letters "j" to "y" index the 16 characters of KEYPAD: "Op" gives 'p' - 'j' = 6, which is
  // "0". "OM" sorts before "Oj" and so reaches the table.
  if (sequence >= "Oj" && sequence <= "Oy") return key_of(KEYPAD[sequence[1] - 'j']);
  for (const auto& [key, sequences] : COMMON_KEYS) {
    if (std::ranges::find(sequences, sequence) != sequences.end()) return key;
  }
  return std::nullopt;
}

}  // namespace zemlo
