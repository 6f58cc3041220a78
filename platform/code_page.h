// Code page 437, the character set of the screen and of every record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zemlo {

// What a byte looks like. Every byte has its own printable glyph, the control codes included.
char32_t glyph_of(char byte);

// The byte that looks like `glyph`, if there is one.
std::optional<char> byte_of(char32_t glyph);

std::string to_utf8(std::string_view text);

// Nothing when the text is not UTF-8 or has a character that the code page lacks.
std::optional<std::string> from_utf8(std::string_view utf8);

// For literals in the source, such as cp437("──►"). Throws std::invalid_argument on a bad one.
std::string cp437(std::string_view utf8);

}  // namespace zemlo
