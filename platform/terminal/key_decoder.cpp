#include "platform/terminal/key_decoder.h"

#include <bit>
#include <string>

#include "platform/code_page.h"

namespace zemlo {
namespace {

constexpr char ESCAPE = '\x1B';
constexpr char RUB_OUT = '\x7F';

// "Esc [" or "Esc O".
constexpr std::size_t INTRODUCER_LENGTH = 2;

std::optional<Key> ascii_key(char byte) {
  switch (byte) {
    case '\r':
    case '\n': return Key::ENTER;
    case '\b':
    case RUB_OUT: return Key::BACKSPACE;
    default: break;
  }
  const Key key = key_of(byte);
  if (byte >= ' ' || key == Key::TAB || key == Key::CTRL_U) return key;
  return std::nullopt;
}

int leading_ones(char byte) { return std::countl_one(static_cast<unsigned char>(byte)); }

std::optional<Keystroke> utf8_keystroke(std::string_view bytes) {
  const std::size_t length = leading_ones(bytes.front());
  for (std::size_t at = 1; at < length; ++at) {
    if (at == bytes.size()) return std::nullopt;
    if (leading_ones(bytes[at]) != 1) return Keystroke{at};
  }
  const std::optional<std::string> text = from_utf8(bytes.substr(0, length));
  // The glyphs of the control codes are not typed: "←" would be Esc and "§" Ctrl+U.
  if (!text || leading_ones(text->front()) == 0) return Keystroke{length};
  return Keystroke{length, key_of(text->front())};
}

// A sequence runs through its parameters up to one final byte.
std::optional<Keystroke> sequence_keystroke(std::string_view bytes) {
  const bool linux_function_key = bytes.substr(1).starts_with("[[");
  for (std::size_t at = INTRODUCER_LENGTH + (linux_function_key ? 1 : 0); at < bytes.size(); ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    // Another key has begun, so the introducer was typed by hand or the sequence was cut.
    if (byte < ' ' || byte > '~') return KeyDecoder::settle(bytes.substr(0, at));
    // rxvt ends its shifted keys with "$".
    if (byte >= '@' || byte == '$') return Keystroke{at + 1, common_key(bytes.substr(1, at))};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Keystroke> KeyDecoder::first_keystroke(std::string_view bytes) const {
  if (leading_ones(bytes.front()) > 0) return utf8_keystroke(bytes);
  if (bytes.starts_with("\r\n")) return Keystroke{2, Key::ENTER};
  if (bytes.front() != ESCAPE) return Keystroke{1, ascii_key(bytes.front())};

  if (bytes.size() == 1) return std::nullopt;
  for (const auto& [sequence, key] : own_sequences_) {
    if (bytes.starts_with(sequence)) return Keystroke{sequence.size(), key};
  }
  if (bytes[1] == '[' || bytes[1] == 'O') return sequence_keystroke(bytes);
  return Keystroke{1, Key::ESC};
}

Keystroke KeyDecoder::settle(std::string_view unfinished) {
  if (unfinished.front() == ESCAPE && unfinished.size() <= INTRODUCER_LENGTH) return {1, Key::ESC};
  return {unfinished.size()};
}

}  // namespace zemlo
