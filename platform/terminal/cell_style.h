// How the sixteen colours are shown on terminals that have sixteen, eight or none.
#pragma once

#include "platform/screen.h"
#include "platform/terminal/curses_api.h"

namespace zemlo {

struct CellStyle {
  attr_t attributes = A_NORMAL;
  short color_pair = 0;
};

// The background of most of the screen.
Color paper_of(const Screen& screen);

// Without colour, whatever is not written on `paper` stands out in reverse.
CellStyle style_of(Colors colors, Color paper);

}  // namespace zemlo
