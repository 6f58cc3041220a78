// What terminfo says of the terminal. To be asked only while a Display exists.
#pragma once

#include <vector>

#include "platform/terminal/key_sequences.h"

namespace zemlo {

bool can_place_cursor();

std::vector<KeySequence> described_key_sequences();

}  // namespace zemlo
