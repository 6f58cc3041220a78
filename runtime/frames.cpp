/*
 * Draws the heading and the framed windows, and picks the row where a window can go. A caller puts
 * that row into a Box and hands it to draw_window_box, which prints the frame first, because the
 * title and the keys are laid over its top and bottom lines.
 */
#include "runtime/frames.h"

#include "platform/code_page.h"
#include "platform/text.h"

namespace zemlo {
namespace {

// A line of `width` characters, from the glyphs of its left end, its middle and its right end.
std::string frame_line(std::string_view glyphs, int width) {
  // Converted, each glyph is a single byte that can be indexed and repeated; in UTF-8 a box
  // character takes three.
  const std::string bytes = cp437(glyphs);
  return bytes[0] + std::string(width - 2, bytes[1]) + bytes[2];
}

void print_label(Terminal& terminal, const Box& box, int row, std::string_view label, Ink ink) {
  if (label.empty()) return;
  // Two columns go to the corners and two to the blanks, so a box 42 wide shows at most 38
  // characters of a label.
  const std::string text = concat(" ", label.substr(0, box.width - 4), " ");
  terminal.print({row, box.corner.column + (box.width - length_of(text)) / 2}, text, ink);
}

}  // namespace

int row_clear_of(int field_row, int height) {
  if (field_row + height <= SCREEN_ROWS) return field_row + 1;
  // Above the field, a window of 6 rows for row 20 takes rows 14 to 19. Where neither side has
  // room it starts under the heading and may cover the field.
  return field_row > height ? field_row - height : FIRST_FORM_ROW;
}

void paint_standard_screen(Terminal& terminal, std::string_view screen_title,
                           std::string_view user_code) {
  terminal.print({1, 1}, fit("ZEMLO", SCREEN_COLUMNS), SCREEN_COLORS);
  terminal.show_message_line(1, screen_title, SCREEN_COLORS);
  const std::string user = user_code.empty() ? "" : concat("User ", user_code);
  terminal.print({1, SCREEN_COLUMNS - length_of(user)}, user, SCREEN_COLORS);

  const Colors rule{terminal.palette().border, terminal.colors(SCREEN_COLORS).background};
  terminal.print({2, 1}, frame_line("───", SCREEN_COLUMNS), rule);
}

void draw_window_box(Terminal& terminal, const Box& box, Ink ink, std::string_view title,
                     std::string_view keys) {
  terminal.print(box.corner, frame_line("╔═╗", box.width), ink);
  for (int line = 1; line < box.height - 1; ++line) {
    terminal.print(box.corner.down(line), frame_line("║ ║", box.width), ink);
    terminal.blank(box.corner.down(line).right(1), box.width - 2);
  }
  terminal.print(box.corner.down(box.height - 1), frame_line("╚═╝", box.width), ink);
  print_label(terminal, box, box.corner.row, title, ink);
  print_label(terminal, box, box.bottom_row(), keys, ink);
}

}  // namespace zemlo
