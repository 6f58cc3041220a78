#pragma once

#include <string_view>

#include "runtime/terminal.h"

namespace zemlo {

// The first row under the heading.
constexpr int FIRST_FORM_ROW = 3;

// The outer measures of a window, frame included.
struct Box {
  Position corner;
  int width = 0;
  int height = 0;

  int bottom_row() const { return corner.row + height - 1; }
};

// The top row for a window of that height which, if it can, leaves `field_row` in sight.
int row_clear_of(int field_row, int height);

// The heading on rows 1 and 2. The rest of the screen stays as it is.
void paint_standard_screen(Terminal& terminal, std::string_view screen_title,
                           std::string_view user_code);

// A frame in `ink` around a blank inside, with a title on its top line and the keys that work in
// it on its bottom line.
void draw_window_box(Terminal& terminal, const Box& box, Ink ink, std::string_view title = "",
                     std::string_view keys = "");

}  // namespace zemlo
