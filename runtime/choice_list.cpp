/*
 * Shows a window onto a longer list, fetching lines from the source as the highlight moves. Moving
 * to a line already on display shifts the highlight alone; any other target refills the window
 * around it. While there are lines, highlighted_ is a valid index into lines_.
 */
#include "runtime/choice_list.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/text.h"

namespace zemlo {

ChoiceList::ChoiceList(ChoiceSource& source, std::string_view start, int rows)
    : source_(source), rows_(rows) {
  open_at(start);
}

void ChoiceList::open_at(std::string_view code) {
  std::vector<Choice> from = source_.choices_from(code, rows_);
  const int missing = rows_ - static_cast<int>(from.size());
  std::vector<Choice> before;
  if (missing > 0) before = source_.choices_before(from.empty() ? code : from[0].code, missing);

  highlighted_ = std::max(static_cast<int>(before.size()) - (from.empty() ? 1 : 0), 0);
  lines_ = std::move(before);
  lines_.insert(lines_.end(), from.begin(), from.end());
}

void ChoiceList::move_by(int lines) {
  if (lines_.empty()) return;
  const std::string& code = lines_[highlighted_].code;
  const std::vector<Choice> way =
      lines > 0 ? source_.choices_from(code, lines + 1) : source_.choices_before(code, -lines);
  if (way.empty()) return;
  const Choice& target = lines > 0 ? way.back() : way.front();

  const auto shown = std::ranges::find(lines_, target.code, &Choice::code);
  if (shown != lines_.end()) {
    highlighted_ = static_cast<int>(shown - lines_.begin());
  } else if (lines < 0) {
    open_at(target.code);
  } else {
    // The target becomes the bottom line. Its index is the number of lines before it is added.
    // From here on `code` must not be used, as it referred to the old lines.
    lines_ = source_.choices_before(target.code, rows_ - 1);
    highlighted_ = rows_used();
    lines_.push_back(target);
  }
}

bool ChoiceList::move(Key key) {
  switch (key) {
    case Key::UP: move_by(-1); break;
    case Key::DOWN: move_by(1); break;
    case Key::PAGE_UP: move_by(-rows_); break;
    case Key::PAGE_DOWN: move_by(rows_); break;
    case Key::HOME: open_at(""); break;
    case Key::END: open_at(AFTER_LAST_CODE); break;
    default: return false;
  }
  return true;
}

void ChoiceList::show(Terminal& terminal, Position at, int width, int rows) const {
  for (int row = 0; row < rows; ++row) {
    const bool highlighted = row == highlighted_ && row < rows_used();
    std::string text = highlighted ? cp437("► ") : "  ";
    if (row < rows_used()) text += concat(lines_[row].code, "  ", lines_[row].name);
    terminal.print(at.down(row), fit(text, width), highlighted ? FIELD_COLORS : NORMAL_COLORS);
  }
}

std::optional<std::string> ChoiceList::highlighted_code() const {
  if (lines_.empty()) return std::nullopt;
  return lines_[highlighted_].code;
}

}  // namespace zemlo
