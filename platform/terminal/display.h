#pragma once

#include <memory>
#include <optional>

#include "platform/screen.h"
#include "platform/terminal/character_set.h"

struct screen;  // of ncurses

namespace zemlo {

// Shows a Screen at the top left of the terminal or, while the window is too small for it, a
// notice in its place. Afterwards the terminal shows the shell's screen, or else an empty one.
class Display {
 public:
  // Throws std::runtime_error for a terminal that cannot show a form.
  explicit Display(CharacterSet characters);
  ~Display();

  void show(const Screen& wanted);
  void ring_bell();

  // To be called when the window has changed its size.
  void fit_to_window();
  bool is_too_small() const { return too_small_; }

 private:
  struct EndCurses {
    void operator()(::screen* curses) const;
  };

  void measure_window();
  void draw_changes(const Screen& wanted);
  void draw_cell(Position at, const Cell& cell) const;
  void draw_size_notice() const;
  void update_terminal(std::optional<Position> cursor) const;

  std::unique_ptr<::screen, EndCurses> curses_;
  CharacterSet characters_;
  Screen shown_;
  Color paper_ = BLACK;
  bool must_redraw_ = true;
  bool too_small_ = false;
};

}  // namespace zemlo
