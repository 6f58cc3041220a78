// The escape sequences by which terminals report their special keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/key.h"

namespace zemlo {

struct KeySequence {
  std::string bytes;  // the leading Esc included
  Key key;
};

// The key that xterm, tmux, screen, rxvt, PuTTY or the Linux console means by a whole sequence,
// given without its leading Esc. TERM often names another terminal than the clerk's, so these are
// understood under any name.
std::optional<Key> common_key(std::string_view sequence);

}  // namespace zemlo
