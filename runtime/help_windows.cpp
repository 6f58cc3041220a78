/*
 * Runs the help windows and the list of choices in them. The public functions decide which text is
 * shown; show_window then builds a list from the caller's source or from the field's allowed
 * values. With no rows to offer, the text is shown alone, one windowful at a time. Otherwise keys
 * move the list until Enter gives the highlighted code or Esc gives nothing. The drawing functions
 * save nothing themselves, apart from the paging loop, so a SavedScreen must be alive around them.
 */
#include "runtime/help_windows.h"

#include <algorithm>
#include <span>

#include "runtime/field_checks.h"
#include "runtime/field_description.h"
#include "runtime/frames.h"
#include "runtime/paragraphs.h"

namespace zemlo {
namespace {

constexpr int TEXT_WIDTH = 68;
// The frame adds two rows, so a full window of text is 21 rows tall.
constexpr int MOST_INNER_ROWS = 19;
constexpr int ROWS_UNDER_TEXT = 6;
constexpr int ROWS_OF_LIST_ALONE = 12;

// Fills its list once, in the constructor. Both reads then cut a piece out of it, forward from the
// place of a code or up to that place.
class AllowedValues final : public ChoiceSource {
 public:
  explicit AllowedValues(const Field& field) {
    for (const std::string& value : expand_allowed_values(field)) choices_.push_back({value, ""});
  }

  std::vector<Choice> choices_from(std::string_view code, int count) override {
    const auto first = place_of(code);
    // The count is cut to what is left: with 10 values, index 8 and a count of 6, the last two are
    // given.
    return {first, first + std::min<std::ptrdiff_t>(count, choices_.end() - first)};
  }

  std::vector<Choice> choices_before(std::string_view code, int count) override {
    const auto end = place_of(code);
    // The values keep the form's order: before index 4, a count of 3 gives those at 1 to 3. A code
    // that is not allowed has its place at the top, so nothing comes before it.
    return {end - std::min<std::ptrdiff_t>(count, end - choices_.begin()), end};
  }

 private:
  // The values stand in the form's order, so one that is not allowed has no place but the top.
  std::vector<Choice>::iterator place_of(std::string_view code) {
    const auto found = std::ranges::find_if(
        choices_, [&](const Choice& choice) { return trim(choice.code) == trim(code); });
    // Without a match AFTER_LAST_CODE keeps the end, so that choices_before can give the last
    // values; choices_from then gives none.
    return found != choices_.end() || code == AFTER_LAST_CODE ? found : choices_.begin();
  }

  std::vector<Choice> choices_;
};

// Draws the window with its text and gives the place under that text.
Position draw_help_window(Terminal& terminal, int field_row, std::span<const std::string> text,
                          int list_rows, std::string_view keys) {
  const int height = static_cast<int>(text.size()) + list_rows + 2;
  // A border and a blank column on either side of the text make the width 72.
  const Box box{{row_clear_of(field_row, height), 5}, TEXT_WIDTH + 4, height};
  draw_window_box(terminal, box, ALTERNATE_COLORS, text.empty() ? "List" : "Help", keys);
  Position at = box.corner.down(1).right(2);
  for (const std::string& line : text) {
    terminal.print(at, line);
    ++at.row;
  }
  return at;
}

std::vector<std::string> lines_of(std::string_view text, int most) {
  std::vector<std::string> lines = wrap_paragraphs(text, TEXT_WIDTH);
  // Lines beyond `most` are dropped and not paged, because the list needs the rows under them.
  if (static_cast<int>(lines.size()) > most) lines.resize(most);
  return lines;
}

std::string text_of(const HelpEntry& entry) {
  // The gap goes in only between two parts that both have text, so an entry without a hint does
  // not open with an empty line.
  return concat(entry.hint, entry.hint.empty() || entry.text.empty() ? "" : "\n\n", entry.text);
}

// A long text comes one windowful after another.
void show_text_alone(Terminal& terminal, int field_row, std::string_view text) {
  const std::vector<std::string> lines = wrap_paragraphs(text, TEXT_WIDTH);
  std::span<const std::string> rest = lines;
  // The loop leaves the last windowful to the code after it: 40 lines come as 19, 19 and 2.
  for (; rest.size() > MOST_INNER_ROWS; rest = rest.subspan(MOST_INNER_ROWS)) {
    // Puts the screen back after each windowful, since a shorter last window would not cover a
    // taller one. That last window is left to the caller's SavedScreen.
    const SavedScreen covered(terminal);
    draw_help_window(terminal, field_row, rest.first(MOST_INNER_ROWS), 0,
                     "Press any key for more   <Esc>=Back");
    if (terminal.wait_any_key() == Key::ESC) return;
  }
  draw_help_window(terminal, field_row, rest, 0, "Press any key");
  terminal.wait_any_key();
}

// A zero-filled code is looked for as it would be stored: job 12 as 0012, but client 3M as 3M.
std::string list_start(const FieldHelp& help) {
  std::string typed(trim(help.edit_text));
  if (typed.empty() || !help.field.zero_fill || help.field.decimals != 0) return typed;
  // A value that the check refuses is looked for as it was typed.
  return check_field_value(help.field, typed).value_or(typed);
}

std::optional<std::string> show_window(Terminal& terminal, const FieldHelp& help,
                                       std::string_view text) {
  const SavedScreen covered(terminal);
  AllowedValues allowed(help.field);
  ChoiceList list(help.list != nullptr ? *help.list : allowed, list_start(help),
                  text.empty() ? ROWS_OF_LIST_ALONE : ROWS_UNDER_TEXT);
  const int rows = list.rows_used();
  if (rows == 0) {
    // The note is only for a list that the caller supplied and that turned out empty. A field
    // without one shows its text and nothing more.
    const char* note = help.list == nullptr ? "" : "There is nothing on file to choose from.";
    const char* joint = help.list == nullptr || text.empty() ? "" : "\n\n";
    show_text_alone(terminal, help.field.row, concat(text, joint, note));
    return std::nullopt;
  }

  // One row is kept for the empty line between text and list: with 6 rows of choices, at most 12
  // lines of text remain.
  std::vector<std::string> lines = lines_of(text, MOST_INNER_ROWS - rows - 1);
  if (!lines.empty()) lines.emplace_back();
  const Position at = draw_help_window(terminal, help.field.row, lines, rows,
                                       "<\x18> <\x19> <PgUp> <PgDn>   <Enter>=Choose   <Esc>=Back");
  for (;;) {
    list.show(terminal, at, TEXT_WIDTH, rows);
    const Key key = terminal.wait_any_key();
    if (key == Key::ENTER) return list.highlighted_code();
    if (key == Key::ESC) return std::nullopt;
    if (!list.move(key)) terminal.beep();
  }
}

}  // namespace

std::optional<std::string> show_field_information(Terminal& terminal, const FieldHelp& help) {
  return show_window(terminal, help, concat(text_of(help.entry), "\n\n", describe(help.field)));
}

std::optional<std::string> show_help_text(Terminal& terminal, const FieldHelp& help,
                                          bool list_key) {
  // An empty text makes show_window title the window "List" and allow the choices 12 rows in place
  // of 6.
  return show_window(terminal, help, list_key && help.list != nullptr ? "" : text_of(help.entry));
}

void show_program_help(Terminal& terminal, const HelpEntry& entry) {
  const SavedScreen covered(terminal);
  show_text_alone(terminal, FIRST_FORM_ROW, text_of(entry));
}

}  // namespace zemlo
