/*
 * Fills and prints to a grid of cells, turning positions that count from 1 into array indexes, and
 * gives a row back as text.
 */
#include "platform/screen.h"

#include "platform/code_page.h"
#include "platform/text.h"

namespace zemlo {

void Screen::clear(Colors colors) {
  cells_.front().fill({' ', colors});
  for (auto& row : cells_) row = cells_.front();
}

void Screen::print(Position at, std::string_view text, Colors colors) {
  if (at.row < 1 || at.row > SCREEN_ROWS) return;
  auto& row = cells_[at.row - 1];
  for (const char byte : text) {
    if (at.column >= 1 && at.column <= SCREEN_COLUMNS) row[at.column - 1] = {byte, colors};
    // Columns off the screen count too: text starting at column -1 shows from its third character.
    ++at.column;
  }
}

std::string Screen::row_text(int row) const {
  std::string text;
  for (const Cell& each : cells_.at(row - 1)) text += each.byte;
  return to_utf8(trim_right(text));
}

}  // namespace zemlo
