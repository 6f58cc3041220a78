#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/key.h"
#include "platform/terminal/key_sequences.h"

namespace zemlo {

struct Keystroke {
  std::size_t length = 0;  // in bytes
  std::optional<Key> key;  // empty for a key or a character that the programs do not know
};

// Tells keys from the bytes a terminal sends. An unknown escape sequence is one unknown keystroke,
// never an Esc and some characters: that Esc would throw away what the clerk has typed.
class KeyDecoder {
 public:
  // `own_sequences` are this terminal's, and go before the common ones.
  explicit KeyDecoder(std::vector<KeySequence> own_sequences = {})
      : own_sequences_(std::move(own_sequences)) {}

  // The keystroke that `bytes`, which are not empty, begin with. Nothing while it is unfinished.
  std::optional<Keystroke> first_keystroke(std::string_view bytes) const;

  // What an unfinished keystroke means once no more of it is to be expected.
  static Keystroke settle(std::string_view unfinished);

 private:
  std::vector<KeySequence> own_sequences_;
};

}  // namespace zemlo
