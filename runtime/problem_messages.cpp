/*
 * Reports failures on the message rows or in a window, and holds the program until a key answers.
 * show_record_problem clears its rows before and after, show_file_error puts back what its window
 * covered, and wait_for_key leaves its two lines standing. All three print, beep and then wait;
 * the wait comes last because it also refreshes the screen.
 */
#include "runtime/problem_messages.h"

#include <string>
#include <vector>

#include "platform/code_page.h"
#include "platform/text.h"
#include "runtime/frames.h"
#include "runtime/paragraphs.h"

namespace zemlo {
namespace {

constexpr int ERROR_TEXT_WIDTH = 64;
constexpr std::size_t MOST_REASON_LINES = 10;

void wait_for_escape(Terminal& terminal) {
  while (terminal.wait_any_key() != Key::ESC) terminal.beep();
}

// Puts the two special cases in words. Any other status gets the general wording, and problem_text
// adds the number so that the exact cause can still be told.
std::string_view explain(FileStatus status) {
  switch (status) {
    case STATUS_NOT_FOUND: return "The record was changed or deleted elsewhere";
    case STATUS_CONFLICT: return "Another workstation got in the way";
    default: return "The file refused the record";
  }
}

std::string problem_text(RecordProblem problem, FileStatus status) {
  switch (problem) {
    case PROBLEM_RECORD_CHANGED:
      return "Another workstation changed this record.  Nothing written.  Press <Esc>.";
    case PROBLEM_FILE_STATUS:
      return concat(explain(status), " (status ", std::to_string(status), ").  Not done.",
                    "  Press <Esc>.");
    case PROBLEM_NO_NEXT_RECORD: return "There is no next record.  Press any key to continue.";
    // Leaves the switch for the return below it, which also answers for a value outside the
    // enumerators.
    case PROBLEM_NO_PREVIOUS_RECORD: break;
  }
  return "There is no previous record.  Press any key to continue.";
}

// A reason may quote a folder's name, which can hold anything.
std::string reason_of(const RunTimeError& error) {
  // A reason that is not valid UTF-8 is shown byte for byte, so that it is not lost.
  return from_utf8(error.what()).value_or(error.what());
}

std::string call_text(const FailedCall& call) {
  std::string text = concat("File ", call.file_name);
  // Without an operation there is no status to show either. Operation 5 on CLIENT with status 4
  // and detail 0 reads "File CLIENT   Operation 5   Status 4/0".
  if (!call.operation) return text;
  return concat(text, "   Operation ", std::to_string(*call.operation), "   Status ",
                std::to_string(call.file_status), "/", std::to_string(call.status_detail));
}

std::vector<std::string> error_lines(const RunTimeError& error, std::string_view user_code) {
  std::vector<std::string> lines = wrap_paragraphs(reason_of(error), ERROR_TEXT_WIDTH);
  if (lines.size() > MOST_REASON_LINES) lines.resize(MOST_REASON_LINES);
  // An error that names no file shows its reason alone, without the user.
  if (!error.call().file_name.empty()) {
    lines.emplace_back();
    lines.push_back(concat(call_text(error.call()), "   User ", user_code));
  }
  return lines;
}

}  // namespace

void show_record_problem(Terminal& terminal, RecordProblem problem, FileStatus file_status) {
  clear_message_lines(terminal);
  terminal.show_message_line(MESSAGE_ROW, problem_text(problem, file_status), ERROR_COLORS);
  terminal.beep();
  // A failure needs Esc, while reaching either end of the records is ordinary and any key goes on.
  if (problem == PROBLEM_RECORD_CHANGED || problem == PROBLEM_FILE_STATUS) {
    wait_for_escape(terminal);
  } else {
    terminal.wait_any_key();
  }
  clear_message_lines(terminal);
}

void show_file_error(Terminal& terminal, const RunTimeError& error, std::string_view user_code) {
  const SavedScreen covered(terminal);
  const std::vector<std::string> lines = error_lines(error, user_code);
  // Two rows for the frame and an empty one above and below the text. Ten lines of reason, an
  // empty line and the call make 12, so the window is at most 16 rows tall.
  const int height = static_cast<int>(lines.size()) + 4;
  const Box box{{(SCREEN_ROWS - height) / 2, 6}, ERROR_TEXT_WIDTH + 6, height};
  draw_window_box(terminal, box, ERROR_COLORS, "Error " + std::to_string(error.number()),
                  "Press <Esc>");
  Position at = box.corner.down(2).right(3);
  for (const std::string& line : lines) {
    // Filled out to the full width, so that the message colors form an even block.
    terminal.print(at, fit(line, ERROR_TEXT_WIDTH), MESSAGE_COLORS);
    ++at.row;
  }
  terminal.beep();
  wait_for_escape(terminal);
}

Key wait_for_key(Terminal& terminal, const RunTimeError& error) {
  const std::string reason =
      concat("Error ", std::to_string(error.number()), ": ", reason_of(error));
  // The reason goes on the command row because the message row is needed for the keys. What the
  // key leads to is up to the caller, who gets Esc like any other.
  terminal.show_message_line(COMMAND_ROW, reason, ERROR_COLORS);
  terminal.show_message_line(MESSAGE_ROW, "Press <Esc> to stop, or any other key to try again.",
                             ERROR_COLORS);
  terminal.beep();
  return terminal.wait_any_key();
}

}  // namespace zemlo
