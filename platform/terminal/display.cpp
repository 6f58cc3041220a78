#include "platform/terminal/display.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <stdexcept>

#include "platform/terminal/cell_style.h"
#include "platform/terminal/curses_api.h"
#include "platform/terminal/terminal_description.h"

namespace zemlo {

void Display::EndCurses::operator()(::screen* curses) const {
  endwin();
  delscreen(curses);
}

Display::Display(CharacterSet characters)
    : curses_(newterm(nullptr, stdout, stdin)), characters_(characters) {
  if (!curses_ || !can_place_cursor()) {
    throw std::runtime_error("TERM does not name a terminal that can show a form; try TERM=xterm");
  }
  if (has_colors()) {
    start_color();
    use_default_colors();
  }
  typeahead(-1);  // or a key typed ahead would leave the screen half drawn
  measure_window();
}

// Not every terminal has a second screen to go back to, and the previous program may have hidden
// the cursor without this one knowing.
Display::~Display() {
  wclear(stdscr);
  update_terminal(Position());
}

void Display::show(const Screen& wanted) {
  if (too_small_) {
    draw_size_notice();
  } else {
    draw_changes(wanted);
  }
  shown_ = wanted;
  update_terminal(too_small_ ? std::nullopt : wanted.cursor);
}

void Display::ring_bell() { beep(); }

void Display::fit_to_window() {
  measure_window();
  wclear(stdscr);
  must_redraw_ = true;
  show(shown_);
}

void Display::measure_window() {
  winsize size{};
  // A serial line does not know its size.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    size = {.ws_row = SCREEN_ROWS, .ws_col = SCREEN_COLUMNS};
  }
  resize_term(size.ws_row, size.ws_col);
  too_small_ = size.ws_row < SCREEN_ROWS || size.ws_col < SCREEN_COLUMNS;
}

void Display::draw_changes(const Screen& wanted) {
  const Color paper = has_colors() ? paper_ : paper_of(wanted);
  const bool draw_all = must_redraw_ || paper != paper_;
  paper_ = paper;
  must_redraw_ = false;
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
      const Position at{row, column};
      if (draw_all || wanted.cell(at) != shown_.cell(at)) draw_cell(at, wanted.cell(at));
    }
  }
}

void Display::draw_cell(Position at, const Cell& cell) const {
  const std::array<wchar_t, 2> text{shown_character(cell.byte, characters_), L'\0'};
  const CellStyle style = style_of(cell.colors, paper_);
  cchar_t character{};
  setcchar(&character, text.data(), style.attributes, style.color_pair, nullptr);
  mvwadd_wchnstr(stdscr, at.row - 1, at.column - 1, &character, 1);
}

void Display::draw_size_notice() const {
  mvwprintw(stdscr, 0, 0,
            "This window is too small: %d x %d.\n"
            "Enlarge it to %d x %d to go on.\n"
            "Nothing you have typed is lost.",
            COLS, LINES, SCREEN_COLUMNS, SCREEN_ROWS);
}

// The cursor is hidden before the drawing and shown after it, so that it is not seen to wander.
void Display::update_terminal(std::optional<Position> cursor) const {
  if (cursor) {
    wmove(stdscr, cursor->row - 1, cursor->column - 1);
  } else {
    curs_set(0);
  }
  wrefresh(stdscr);
  if (cursor) curs_set(1);
}

}  // namespace zemlo
