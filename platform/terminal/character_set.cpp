#include "platform/terminal/character_set.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/code_page.h"
#include "platform/text.h"

namespace zemlo {
namespace {

// The nearest ASCII character for each byte below the blank, and for each from 127 up.
constexpr std::string_view LOW_LOOKALIKES = "?@@*****#o#mfdd*><|!PS=|^v><L-^v";
constexpr std::string_view HIGH_LOOKALIKES =
    "^"
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
    "aiounNao?--%%!<>###|++++++|+++++"
    "++++-++++++++=+++++++++++++#####"
    "aBGpSsutFOOd8fen=+><||/~o..Vn2# ";
static_assert(LOW_LOOKALIKES.size() + ('~' - ' ' + 1) + HIGH_LOOKALIKES.size() == 256);

std::string_view requested_locale() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

// Over ssh the locale is often unset, or one that this machine lacks. Then its name, or else the
// terminal's own flag, tells what the terminal takes.
bool seems_to_take_utf8(const termios& modes) {
  const std::string name = to_upper(requested_locale());
  const std::size_t encoding = name.find('.');
  if (encoding != std::string::npos) return name.substr(encoding).starts_with(".UTF");
  return (modes.c_iflag & IUTF8) != 0;
}

}  // namespace

CharacterSet choose_character_set(const termios& modes) {
  const bool has_locale = !requested_locale().empty() && std::setlocale(LC_CTYPE, "") != nullptr;
  if (!has_locale && seems_to_take_utf8(modes)) std::setlocale(LC_CTYPE, "C.UTF-8");
  const std::string_view encoding = nl_langinfo(CODESET);
  return encoding == "UTF-8" ? CharacterSet::UNICODE : CharacterSet::ASCII;
}

wchar_t shown_character(char byte, CharacterSet set) {
  if (set == CharacterSet::UNICODE) return static_cast<wchar_t>(glyph_of(byte));
  const auto code = static_cast<unsigned char>(byte);
  if (code >= ' ' && code <= '~') return code;
  const char lookalike = code < ' ' ? LOW_LOOKALIKES[code] : HIGH_LOOKALIKES[code - '~' - 1];
  return static_cast<unsigned char>(lookalike);
}

}  // namespace zemlo
