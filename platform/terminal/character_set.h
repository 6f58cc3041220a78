#pragma once

#include <termios.h>

namespace zemlo {

enum class CharacterSet { UNICODE, ASCII };

// Finds out whether the terminal takes UTF-8, and sets the locale that ncurses writes in.
CharacterSet choose_character_set(const termios& modes);

// The printable character that stands for a code page 437 byte.
wchar_t shown_character(char byte, CharacterSet set);

}  // namespace zemlo
