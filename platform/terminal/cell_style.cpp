#include "platform/terminal/cell_style.h"

#include <algorithm>
#include <array>

namespace zemlo {
namespace {

// Each colour from here on is the bright form of the one this far before it.
constexpr int BRIGHT = DARK_GRAY;

constexpr std::array<int, BRIGHT> CURSES_COLORS{COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                                COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                                COLOR_YELLOW, COLOR_WHITE};

// Beyond 256 colours, the numbers from 8 up are shades of blue.
bool has_bright_colors() { return COLORS >= 2 * BRIGHT && COLORS <= 256; }

int curses_color(Color color) {
  return CURSES_COLORS[color % BRIGHT] + (color >= BRIGHT && has_bright_colors() ? BRIGHT : 0);
}

}  // namespace

Color paper_of(const Screen& screen) {
  std::array<int, WHITE + 1> cells{};
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
      ++cells[screen.cell({row, column}).colors.background];
    }
  }
  return static_cast<Color>(std::ranges::max_element(cells) - cells.begin());
}

CellStyle style_of(Colors colors, Color paper) {
  CellStyle style;
  if (colors.blinking) style.attributes |= A_BLINK;
  if (colors.foreground >= BRIGHT && !has_bright_colors()) style.attributes |= A_BOLD;
  if (has_colors()) {
    const int pair = alloc_pair(curses_color(colors.foreground), curses_color(colors.background));
    style.color_pair = static_cast<short>(std::max(pair, 0));
  } else if (colors.background != paper) {
    style.attributes |= A_REVERSE;
  }
  return style;
}

}  // namespace zemlo
