// The 80 x 25 text screen as a value: copy it to save it, assign it to restore it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zemlo {

constexpr int SCREEN_ROWS = 25;
constexpr int SCREEN_COLUMNS = 80;

enum Color : std::uint8_t {
  BLACK,
  BLUE,
  GREEN,
  CYAN,
  RED,
  MAGENTA,
  BROWN,
  LIGHT_GRAY,
  DARK_GRAY,
  LIGHT_BLUE,
  LIGHT_GREEN,
  LIGHT_CYAN,
  LIGHT_RED,
  LIGHT_MAGENTA,
  YELLOW,
  WHITE,
};

struct Colors {
  Color foreground = LIGHT_GRAY;
  Color background = BLACK;
  bool blinking = false;

  Colors blink() const { return {foreground, background, true}; }
  bool operator==(const Colors&) const = default;
};

// Rows and columns count from 1.
struct Position {
  int row = 1;
  int column = 1;

  Position right(int columns) const { return {row, column + columns}; }
  Position down(int rows) const { return {row + rows, column}; }
  bool operator==(const Position&) const = default;
};

struct Cell {
  char byte = ' ';
  Colors colors;

  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  void clear(Colors colors);

  // What does not fit on the screen is dropped: nothing wraps or scrolls.
  void print(Position at, std::string_view text, Colors colors);

  const Cell& cell(Position at) const { return cells_.at(at.row - 1).at(at.column - 1); }

  // The row as UTF-8, without its trailing blanks.
  std::string row_text(int row) const;

  // Hidden when empty.
  std::optional<Position> cursor;

 private:
  std::array<std::array<Cell, SCREEN_COLUMNS>, SCREEN_ROWS> cells_;
};

}  // namespace zemlo
