#pragma once

#include "records/pick_list.h"

namespace zemlo {

// The page of a pick list that is on the screen, its pointer and its marks. The pointer leaves a
// page only by paging.
class PickListView {
 public:
  // Draws the list, which must have a line. Keeps all three references.
  PickListView(Terminal& terminal, std::span<const std::string> lines,
               const PickListOptions& options);

  int current_line() const { return current_line_; }
  int first_line() const { return first_line_; }
  int last_line() const;
  int line_count() const { return static_cast<int>(lines_.size()); }
  const std::set<int>& marked_lines() const { return marked_lines_; }

  // To a line of this page.
  void move_list_highlight(int line);
  void step_list_back();
  void step_list_forward();
  void page_list_up();
  void page_list_down();
  void find_list_line_by_letter(char letter);
  void toggle_list_line_selection(bool marked);
  void show_typed_number(std::string_view digits);

 private:
  bool several_lines() const { return options_.mode == PickMode::SEVERAL_LINES; }
  int line_after(int line) const { return line == last_line() ? first_line_ : line + 1; }
  Position row_start(int line) const;
  std::string shown_text(int line) const;

  void draw_instructions();
  void turn_to_page(int first_line);
  void draw_list_page();
  void draw_list_line(int line);
  void draw_pointer();

  Terminal& terminal_;
  std::span<const std::string> lines_;
  const PickListOptions& options_;
  int current_line_;
  int first_line_;
  std::set<int> marked_lines_;
};

}  // namespace zemlo
