#include "platform/code_page.h"

#include <stdexcept>

namespace zemlo {
namespace {

constexpr std::u32string_view GLYPHS =
    U"␀☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(GLYPHS.size() == 256);

// No glyph needs more than three bytes.
void append_utf8(std::string& utf8, char32_t glyph) {
  const auto continuation = [&](int shift) {
    utf8 += static_cast<char>(0x80 | ((glyph >> shift) & 0x3F));
  };
  if (glyph < 0x80) {
    utf8 += static_cast<char>(glyph);
  } else if (glyph < 0x800) {
    utf8 += static_cast<char>(0xC0 | (glyph >> 6));
    continuation(0);
  } else {
    utf8 += static_cast<char>(0xE0 | (glyph >> 12));
    continuation(6);
    continuation(0);
  }
}

// Takes the first character off a text that is not empty.
std::optional<char32_t> take_glyph(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
  const std::string_view sequence = utf8.substr(0, length);
  utf8.remove_prefix(sequence.size());

  char32_t glyph = length == 1 ? lead : lead & 0x1F;
  for (const char next : sequence.substr(1)) glyph = (glyph << 6) | (next & 0x3F);
  // Encoding it again exposes every malformed, cut or overlong sequence.
  std::string again;
  append_utf8(again, glyph);
  if (again != sequence) return std::nullopt;
  return glyph;
}

}  // namespace

char32_t glyph_of(char byte) { return GLYPHS[static_cast<unsigned char>(byte)]; }

std::optional<char> byte_of(char32_t glyph) {
  if (glyph >= U' ' && glyph <= U'~') return static_cast<char>(glyph);
  const std::size_t byte = GLYPHS.find(glyph);
  if (byte == std::u32string_view::npos) return std::nullopt;
  return static_cast<char>(byte);
}

std::string to_utf8(std::string_view text) {
  std::string utf8;
  for (const char byte : text) append_utf8(utf8, glyph_of(byte));
  return utf8;
}

std::optional<std::string> from_utf8(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) {
    const std::optional<char32_t> glyph = take_glyph(utf8);
    const std::optional<char> byte = glyph ? byte_of(*glyph) : std::nullopt;
    if (!byte) return std::nullopt;
    text += *byte;
  }
  return text;
}

std::string cp437(std::string_view utf8) {
  std::optional<std::string> text = from_utf8(utf8);
  if (!text) throw std::invalid_argument("not in code page 437: " + std::string(utf8));
  return *text;
}

}  // namespace zemlo
