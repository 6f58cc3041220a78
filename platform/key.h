#pragma once

#include <cstdint>

namespace zemlo {

constexpr std::uint16_t EXTENDED = 256;

// A code page 437 character, or EXTENDED plus the code by which the settings name a hot key.
enum class Key : std::uint16_t {
  BACKSPACE = 8,
  TAB = 9,
  ENTER = 13,
  CTRL_U = 21,
  ESC = 27,
  SPACE = ' ',
  QUESTION_MARK = '?',
  SHIFT_TAB = EXTENDED + 15,
  ALT_X = EXTENDED + 45,
  F1 = EXTENDED + 59,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  HOME = EXTENDED + 71,
  UP,
  PAGE_UP,
  LEFT = EXTENDED + 75,
  RIGHT = EXTENDED + 77,
  END = EXTENDED + 79,
  DOWN,
  PAGE_DOWN,
  INS,
  DEL,
  CTRL_HOME = EXTENDED + 119,
  F11 = EXTENDED + 133,
  F12,
};

constexpr Key key_of(char character) { return Key{static_cast<unsigned char>(character)}; }

constexpr Key extended_key(char code) {
  return static_cast<Key>(EXTENDED + static_cast<unsigned char>(code));
}

// The character a key types; 0 for a control key or an extended key.
constexpr char character_of(Key key) {
  const auto code = static_cast<std::uint16_t>(key);
  return code >= ' ' && code < EXTENDED ? static_cast<char>(code) : '\0';
}

}  // namespace zemlo
