// A scrolling list of codes and names that holds only the lines it shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/terminal.h"

namespace zemlo {

struct Choice {
  std::string code;
  std::string name;
};

// Both give at most `count` choices, in the order of the list.
class ChoiceSource {
 public:
  virtual ~ChoiceSource() = default;
  // Beginning with `code`, or with what follows the place where it would stand.
  virtual std::vector<Choice> choices_from(std::string_view code, int count) = 0;
  // Ending just before `code`.
  virtual std::vector<Choice> choices_before(std::string_view code, int count) = 0;
};

class ChoiceList {
 public:
  // Opens with the highlight on `start`, or as near to it as there is a choice.
  ChoiceList(ChoiceSource& source, std::string_view start, int rows);

  int rows_used() const { return static_cast<int>(lines_.size()); }
  void show(Terminal& terminal, Position at, int width, int rows) const;

  // False for a key that does not move the highlight.
  bool move(Key key);

  // Nothing when the list is empty.
  std::optional<std::string> highlighted_code() const;

 private:
  void open_at(std::string_view code);
  void move_by(int lines);

  ChoiceSource& source_;
  int rows_;
  std::vector<Choice> lines_;
  int highlighted_ = 0;
};

// Sorts behind every code.
constexpr std::string_view AFTER_LAST_CODE = "\xFF";

}  // namespace zemlo
