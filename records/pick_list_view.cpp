/*
 * Draws one page of a pick list in the caller's window and keeps its pointer, page start and
 * marks. The constructor settles these three before it draws. A step repaints just the old and the
 * new pointer row, while a page turn repaints all rows. Rows are painted plain and the pointer is
 * laid over them, so a move must restore the old row before it changes current_line_.
 */
#include "records/pick_list_view.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/text.h"

namespace zemlo {
namespace {

// Columns of a row, counted from just inside the frame, where the more-lines arrows stand.
constexpr int POINTER_COLUMN = 1;
constexpr int POINTER_WIDTH = 3;
constexpr int MARK_COLUMN = 4;
// These five columns, two of frame and one behind the text make up MARGINS, so a window 40 wide
// shows 32 characters.
constexpr int TEXT_COLUMN = 5;

// What the frame, the columns before the text and one behind it take of the window's width.
constexpr int MARGINS = 8;

constexpr int HIGHEST_LINE_NUMBER = 99;

std::string number_list_line(int line, std::string_view text) {
  // The four blanks are as wide as "99. ", which keeps the texts in line.
  if (line > HIGHEST_LINE_NUMBER) return concat("    ", text);
  return concat(pad_left(std::to_string(line), 2), ". ", text);
}

}  // namespace

// line_count() reads lines_, so lines_ must stay declared ahead of current_line_ in the class.
PickListView::PickListView(Terminal& terminal, std::span<const std::string> lines,
                           const PickListOptions& options)
    : terminal_(terminal),
      lines_(lines),
      options_(options),
      current_line_(std::clamp(options.current_line, 1, line_count())),
      first_line_(options.first_line),
      marked_lines_(options.marked_lines) {
  if (first_line_ < 1 || current_line_ < first_line_ || current_line_ > last_line()) {
    first_line_ = current_line_;
  }
  if (several_lines() && options.mark_all) {
    for (int line = 1; line <= line_count(); ++line) marked_lines_.insert(line);
  }
  draw_instructions();
  draw_list_page();
}

int PickListView::last_line() const {
  return std::min(first_line_ + options_.page_rows - 1, line_count());
}

void PickListView::move_list_highlight(int line) {
  draw_list_line(current_line_);
  current_line_ = line;
  draw_pointer();
}

void PickListView::step_list_back() {
  // From the top of the page the pointer goes round to its last line and does not turn the page.
  move_list_highlight(current_line_ == first_line_ ? last_line() : current_line_ - 1);
}

void PickListView::step_list_forward() { move_list_highlight(line_after(current_line_)); }

void PickListView::page_list_up() {
  if (first_line_ == 1) return terminal_.beep();
  turn_to_page(std::max(first_line_ - options_.page_rows, 1));
}

void PickListView::page_list_down() {
  if (last_line() == line_count()) return terminal_.beep();
  turn_to_page(last_line() + 1);
}

void PickListView::find_list_line_by_letter(char letter) {
  // Looks through this page only, going round from the line after the pointer until it is back
  // there. Pressing a letter again therefore walks through its matches, and without another match
  // the pointer stays.
  for (int line = line_after(current_line_); line != current_line_; line = line_after(line)) {
    if (to_upper(lines_[line - 1]).starts_with(letter)) return move_list_highlight(line);
  }
}

void PickListView::toggle_list_line_selection(bool marked) {
  if (marked) {
    marked_lines_.insert(current_line_);
  } else {
    marked_lines_.erase(current_line_);
  }
  // Stepping on repaints the line just left, and that is what shows the changed mark.
  step_list_forward();
}

void PickListView::show_typed_number(std::string_view digits) {
  const Box& window = options_.window;
  // In a window 40 wide the digits start 36 columns from its left edge, which leaves one column
  // before the frame.
  const Position at{window.bottom_row() - 1, window.corner.column + window.width - 4};
  terminal_.print(at, fit(digits, 2), options_.normal_ink);
}

Position PickListView::row_start(int line) const {
  return {options_.list_row + line - first_line_, options_.window.corner.column + 1};
}

std::string PickListView::shown_text(int line) const {
  // The rows below a short last page ask for such lines, and lines_ must not be read beyond its
  // end.
  if (line > line_count()) return "";
  const std::string& text = lines_[line - 1];
  const bool numbered = options_.mode == PickMode::NUMBERED_LINE;
  const int width = std::min(options_.text_width, options_.window.width - MARGINS);
  // The number counts towards the width: of 20 columns, 16 are left for the text.
  return (numbered ? number_list_line(line, text) : text).substr(0, width);
}

void PickListView::draw_instructions() {
  const Position prompt{options_.window.bottom_row(), options_.window.corner.column + 1};
  if (options_.show_prompt) {
    const char* purpose = several_lines() ? "move ──►" : "choose...press <Enter>... ";
    terminal_.print(prompt, cp437(concat(" Use <↑> <↓> <PgUp> <PgDn> to ", purpose)),
                    options_.highlight_ink);
  }
  if (several_lines() && options_.show_legend) {
    constexpr std::string_view KEYS = "<+> selects    <-> unselects          (";
    constexpr std::string_view MARK = "+ =selected";
    const Position legend = prompt.down(-1);
    terminal_.print(legend, concat(KEYS, MARK, ")"), options_.normal_ink);
    // Prints the end of the legend a second time, over the first, to show it in the ink that marks
    // have.
    terminal_.print(legend.right(length_of(KEYS)), MARK, options_.highlight_ink);
  }
}

void PickListView::turn_to_page(int first_line) {
  current_line_ = first_line_ = first_line;
  draw_list_page();
}

void PickListView::draw_list_page() {
  const int bottom_line = first_line_ + options_.page_rows - 1;
  // Runs to the last row, not the last line, so that a short page wipes what the page before it
  // left.
  for (int line = first_line_; line <= bottom_line; ++line) {
    // Clears the arrow column, which draw_list_line() leaves alone.
    terminal_.blank(row_start(line), POINTER_COLUMN, options_.normal_ink);
    draw_list_line(line);
  }
  if (first_line_ > 1) terminal_.print(row_start(first_line_), cp437("↑"), options_.normal_ink);
  if (bottom_line < line_count()) {
    terminal_.print(row_start(bottom_line), cp437("↓"), options_.normal_ink);
  }
  draw_pointer();
}

// Without the pointer.
void PickListView::draw_list_line(int line) {
  const Position start = row_start(line);
  // The extra column is that of the mark, so a mark taken off disappears.
  terminal_.blank(start.right(POINTER_COLUMN), POINTER_WIDTH + 1, options_.normal_ink);
  if (several_lines() && marked_lines_.contains(line)) {
    terminal_.print(start.right(MARK_COLUMN), "+", options_.highlight_ink);
  }
  terminal_.print(start.right(TEXT_COLUMN), fit(shown_text(line), options_.window.width - MARGINS),
                  options_.normal_ink);
}

void PickListView::draw_pointer() {
  const Position start = row_start(current_line_);
  terminal_.print(start.right(POINTER_COLUMN), cp437("──►"), options_.normal_ink);
  // In a marking list the highlight is left to the "+" signs, and the arrow alone shows the
  // pointer.
  if (several_lines()) return;
  terminal_.print(start.right(TEXT_COLUMN), shown_text(current_line_), options_.highlight_ink);
}

}  // namespace zemlo
