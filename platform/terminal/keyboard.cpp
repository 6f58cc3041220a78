/*
 * Collects raw bytes, has the decoder cut them into keystrokes and queues the known keys. Bytes
 * that do not yet make a keystroke stay in `unfinished` until more input or the deadline settles
 * them. The owner must therefore call `receive` again at the deadline, even with no input.
 */
#include "platform/terminal/keyboard.h"

#include <algorithm>
#include <utility>

namespace zemlo {
namespace {

// A lone Esc is nearly always the key. Anything longer is nearly always a sequence that a slow
// line has split, and deserves patience.
constexpr std::chrono::milliseconds ESCAPE_DELAY{20};
constexpr std::chrono::milliseconds SEQUENCE_DELAY{1000};

}  // namespace

Keyboard::Keyboard(KeyDecoder decoder, TypeAhead type_ahead)
    : decoder_(std::move(decoder)), type_ahead_(std::move(type_ahead)) {}

bool Keyboard::receive(std::string_view input, SteadyClock::time_point now) {
  // An empty call must not restart the clock, or an unfinished key would never fall due.
  if (!input.empty()) last_input_ = now;
  type_ahead_.unfinished += input;
  // Worked out with the new bytes already appended: an Esc at 0 ms that "[" joins at 15 ms falls
  // due at 1015 ms, not at 20.
  const Deadline due = deadline();
  const bool overdue = due && now >= *due;

  bool all_known = true;
  std::string_view rest = type_ahead_.unfinished;
  while (!rest.empty()) {
    std::optional<Keystroke> keystroke = decoder_.first_keystroke(rest);
    if (!keystroke && !overdue) break;
    // Settling may take only part of the rest: of "Esc [" it takes the Esc, and the next turn
    // decodes "[" by itself.
    if (!keystroke) keystroke = KeyDecoder::settle(rest);
    if (keystroke->key) type_ahead_.keys.push_back(*keystroke->key);
    all_known = all_known && keystroke->key.has_value();
    rest.remove_prefix(keystroke->length);
  }
  // `rest` points into `unfinished`, so it is copied out before the old text is replaced.
  type_ahead_.unfinished = std::string(rest);
  return all_known;
}

Deadline Keyboard::deadline() const {
  if (type_ahead_.unfinished.empty()) return std::nullopt;
  return last_input_ + (may_hold_escape() ? ESCAPE_DELAY : SEQUENCE_DELAY);
}

std::optional<Key> Keyboard::take_key() {
  if (type_ahead_.keys.empty()) return std::nullopt;
  const Key key = type_ahead_.keys.front();
  type_ahead_.keys.pop_front();
  return key;
}

bool Keyboard::take_escape() {
  const auto escape = std::ranges::find(type_ahead_.keys, Key::ESC);
  if (escape == type_ahead_.keys.end()) return false;
  type_ahead_.keys.erase(escape);
  return true;
}

}  // namespace zemlo
