/*
 * Shows the billing records in a window and turns the clerk's keys into one command for the
 * caller. An empty list gets a message and a short command bar. Otherwise the frame is painted and
 * the pick list runs together with the bar. The pointer's place is kept between calls, so the next
 * painting resumes where the clerk left off.
 */
#include "programs/prod_billing/list_window.h"

#include <array>

#include "engine/command_keys.h"
#include "engine/commands.h"
#include "engine/painting.h"
#include "platform/code_page.h"
#include "records/pick_list.h"

namespace zemlo {
namespace {

constexpr std::string_view TITLE = "List of Production Billing Records";
constexpr std::string_view HEADING =
    "Clnt─Job──B/C─Source─PO#───Date──────Net Amount──Stat──Description";
constexpr int HEADING_INDENT = 6;
// The summary has this many rows above the box. A longer one would run into the box.
constexpr int SUMMARY_ROWS = 3;
constexpr int PAGE_ROWS = 10;

constexpr std::string_view LIST_BAR =
    "<F2>={Chg}    <F3>={Del}    <F1>={Add}    <Esc>={Exit}    <F9>={Completed}";
constexpr std::array LIST_COMMANDS{CHANGE_COMMAND, DELETE_COMMAND, ADD_COMMAND, EXIT_COMMAND,
                                   Command{Key::F9, RETURN_COMMAND.description}};

constexpr std::string_view EMPTY_MESSAGE =
    "There  is nothing to pick.  So press <F1> to add or <Esc>.";
constexpr int EMPTY_MESSAGE_ROW = 12;
constexpr std::string_view EMPTY_BAR = "<F1>={Add}    <Esc>={Exit}";
constexpr std::array EMPTY_COMMANDS{ADD_COMMAND, EXIT_COMMAND};

}  // namespace

ListWindow::ListWindow(FormState& state, int top_row)
    : state_(state),
      terminal_(state.terminal),
      box_{.corner = {top_row, 4}, .width = 75, .height = 16} {}

Key ListWindow::ask_command(std::span<const std::string> lines,
                            std::span<const std::string> summary) {
  paint_header(state_);
  // An empty list has no line to point at, so the frame is left out and the remembered pointer
  // stays as it is.
  if (lines.empty()) return ask_without_lines();
  paint_frame(summary);
  return pick_line(lines);
}

Key ListWindow::ask_without_lines() {
  terminal_.show_message_line(EMPTY_MESSAGE_ROW, EMPTY_MESSAGE, NORMAL_COLORS);
  CommandBar bar{EMPTY_BAR, EMPTY_COMMANDS};
  for (;;) {
    const Key key = read_command_key(state_, bar, /*hint_active=*/false);
    // Ins and 0, which share a key on the numeric keypad, count as F1 here, so the caller has one
    // key to test for an Add.
    if (key == Key::F1 || key == Key::INS || key == key_of('0')) return Key::F1;
    if (key == Key::ESC) return key;
  }
}

void ListWindow::paint_frame(std::span<const std::string> summary) {
  paint_heading(state_, TITLE);
  draw_window_box(terminal_, box_, ALTERNATE_COLORS);
  // The heading is printed over the top border of the box, on the same row as its corner.
  terminal_.print(box_.corner.right(HEADING_INDENT), cp437(HEADING), ALTERNATE_COLORS);
  // With the box at row 12 the summary starts on row 9 and its three lines end on row 11.
  Position at{box_.corner.row - SUMMARY_ROWS, 2};
  for (const std::string& line : summary) {
    terminal_.print(at, line);
    at = {at.row + 1, 1};
  }
}

Key ListWindow::pick_line(std::span<const std::string> lines) {
  CommandBar bar{LIST_BAR, LIST_COMMANDS};
  show_command_bar(terminal_, bar);
  show_command_prompt(terminal_, bar);
  // The bar is handed the key first, because its highlighted command is asked for once the list
  // has ended. The letter E, in either case, then leaves the list as Esc does, and other keys go
  // on to the list.
  const auto handle_list_command_key = [&](int /*line*/, Key key) {
    command_bar_key(terminal_, bar, key);
    const bool exits = to_upper(character_of(key)) == 'E';
    return exits ? KeyVerdict::TREAT_AS_ESCAPE : KeyVerdict::PASS_TO_LIST;
  };
  const PickResult pick = pick_from_list(terminal_, lines,
                                         {.window = box_,
                                          .list_row = box_.corner.row + 2,
                                          .page_rows = PAGE_ROWS,
                                          .command_mode = true,
                                          .current_line = current_line_,
                                          .first_line = first_line_,
                                          .command_key_handler = handle_list_command_key});
  // The place is saved before the command is returned, since picked_line() tells the caller which
  // record the command is meant for.
  current_line_ = pick.line;
  first_line_ = pick.first_line;
  // Enter carries out the command highlighted on the bar. Otherwise the command key that ended the
  // list counts, and Esc stands in when there was none.
  return pick.last_key == Key::ENTER ? bar.highlighted_key() : pick.command.value_or(Key::ESC);
}

}  // namespace zemlo
