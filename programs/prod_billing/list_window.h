#pragma once

#include <span>
#include <string>

#include "engine/form_state.h"
#include "runtime/frames.h"

namespace zemlo {

// One visit to the window that lists billing records. It remembers where the pointer was.
class ListWindow {
 public:
  ListWindow(FormState& state, int top_row);

  // Paints the whole screen, with the summary above the window, and waits for a command: F1 add,
  // F2 change, F3 delete. Any other key means that the clerk is leaving.
  Key ask_command(std::span<const std::string> lines, std::span<const std::string> summary);

  int picked_line() const { return current_line_; }

 private:
  Key ask_without_lines();
  void paint_frame(std::span<const std::string> summary);
  Key pick_line(std::span<const std::string> lines);

  FormState& state_;
  Terminal& terminal_;
  Box box_;
  int current_line_ = 1;
  int first_line_ = 0;
};

}  // namespace zemlo
