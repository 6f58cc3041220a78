// The reference for the console: the least that ncurses must do to paint a form in colour and to
// echo keys in a field. Ctrl+U empties the field.
#include <ncurses.h>

#include <clocale>
#include <initializer_list>

int main() {
  std::setlocale(LC_CTYPE, "");
  initscr();
  cbreak();
  noecho();
  start_color();
  init_pair(1, COLOR_WHITE, COLOR_BLUE);
  bkgd(COLOR_PAIR(1));
  mvaddstr(0, 0, "ZEMLO                     Vendor Classification Record                 User USR");
  mvhline(1, 0, ACS_HLINE, 80);
  for (const int row : {5, 6, 10, 11, 12}) mvaddstr(row, 16, "A caption            ___________");
  mvaddstr(23, 0, "<F1>=Add   <F4>=Search   <Esc>=Exit   <?>=Help   <PgDn>=Nxt pg   <PgUp>=Prv pg");
  mvaddstr(24, 0, "Press <Enter> to ADD a new record to this file.");
  move(6, 37);

  constexpr int ctrl_u = 21;
  for (int key = getch(); key != ERR; key = getch()) {
    if (key == ctrl_u) {
      move(6, 37);
      clrtoeol();
    } else {
      addch(key);
    }
  }
  endwin();
}
