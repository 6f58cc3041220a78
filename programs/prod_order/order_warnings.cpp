/*
 * Shows the two warnings of the order programs: that a job is set for final billing, and that a
 * record is being moved to another job or category. Both just inform; whether an update goes ahead
 * is up to the caller.
 */
#include "programs/prod_order/order_warnings.h"

#include <array>

#include "programs/prod_billing/client_and_job.h"
#include "programs/prod_billing/notice.h"
#include "runtime/frames.h"

namespace zemlo {
namespace {

constexpr std::string_view FINAL_BILLING =
    "*** Warning this Job has been set for final billing!!!  ";

constexpr Box CHANGE_WINDOW{.corner = {2, 12}, .width = 60, .height = 23};
// The inside of the window and one blank more: each line also covers the right edge of the frame.
constexpr int CHANGE_LINE_WIDTH = CHANGE_WINDOW.width - 1;
// These 21 lines and the two rows of the frame make up the window's height of 23, so a line added
// here needs a higher window.
constexpr std::array CHANGE_WARNING{
    "WARNING: You have just changed the client code,job",
    "number or billing category of this record.",
    "",
    "1. If you are correcting a data entry error, then",
    "    please contuine.",
    "",
    "2. If the client code, job number and billing category",
    "    were correct, but you want to bill the record on",
    "    another job or to another category, you should",
    "    take the change with the memu option 'Transfer",
    "    charges from one job to another job', not through",
    "    this menu option.",
    "",
    "    If you change the billing through this menu",
    "    option, then your Estimates will be less accurate",
    "    because this record will be reported under the new",
    "    job number or billing category you have just",
    "    entered instead of the original job number and",
    "    billing category.",
    "",
    "                 Press any key to continue",
};
constexpr std::string_view HOW_TO_GO_ON =
    " **Press <F9> to continue or <Esc> to terminate and not change this record.";

void show_change_window(Terminal& terminal) {
  // Must come before the box is drawn, to hold the screen beneath it until the function ends.
  const SavedScreen covered(terminal);
  draw_window_box(terminal, CHANGE_WINDOW, ALTERNATE_COLORS);
  Position at = CHANGE_WINDOW.corner.right(1);
  for (const char* line : CHANGE_WARNING) {
    // Moves down before printing, as the corner row belongs to the frame.
    ++at.row;
    terminal.print(at, fit(line, CHANGE_LINE_WIDTH), MESSAGE_COLORS);
  }
  beep_and_wait(terminal);
}

}  // namespace

void warn_of_final_billing(Terminal& terminal, const JobRecord& job, bool entering) {
  if (!is_in_final_billing(job)) return;
  terminal.print({WARNING_ROW, 1}, concat(FINAL_BILLING, entering ? "Press any key." : ""));
  // When not entering, the warning stays on the screen and no key is awaited.
  if (!entering) return;
  beep_and_wait(terminal);
  terminal.blank_row(WARNING_ROW);
}

void show_billing_change_warning(Terminal& terminal) {
  show_change_window(terminal);
  terminal.beep();
  // Shown after the window is gone. No answer is read here; OrderBilling refuses the update and
  // lets the form take the next key.
  show_note(terminal, HOW_TO_GO_ON, ERROR_COLORS);
}

}  // namespace zemlo
