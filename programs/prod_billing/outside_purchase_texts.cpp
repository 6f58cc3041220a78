// What the billing form shows beside its fields.
#include "engine/painting.h"
#include "programs/prod_billing/billing_codes.h"
#include "programs/prod_billing/client_and_job.h"
#include "programs/prod_billing/outside_purchase.h"
#include "programs/prod_billing/shorthand.h"
#include "runtime/frames.h"

namespace zemlo {
namespace {

// A fixed width lets a short status text cover the rest of a longer one.
constexpr int STATUS_TEXT_WIDTH = 14;

constexpr Box DESCRIPTION_WINDOW{.corner = {16, 41}, .width = 37, .height = 7};
// Five lines and two borders make up the height of 7. The width of 37 is two borders, 34
// characters of text and one column for the plus sign.
constexpr int WINDOW_LINES = 5;
constexpr int WINDOW_LINE_WIDTH = 34;

void draw_description_window(Terminal& terminal, const WrappedText& text) {
  draw_window_box(terminal, DESCRIPTION_WINDOW, ALTERNATE_COLORS);
  // Starts on the border row and steps down before each line, so the text runs from row 17 to at
  // most 21. The position ends on the last line, where the plus sign marks text that did not fit.
  Position at = DESCRIPTION_WINDOW.corner.right(1);
  for (const std::string& line : text.lines) {
    ++at.row;
    terminal.print(at, fit(line, WINDOW_LINE_WIDTH));
  }
  if (!text.fits) terminal.print(at.right(WINDOW_LINE_WIDTH), "+");
}

}  // namespace

// Uses the same lookups as the checks but ignores their answers, since showing a field must not
// refuse it. They also leave the client, job and category records read for the rules that follow.
void OutsidePurchase::hook_after_field_display(Field& field) {
  if (field.is(record_.client_code)) look_up_client(terminal_, files_.clients, field);
  if (field.is(record_.job_number)) check_billing_job();
  if (field.is(record_.billing_category)) show_billing_category();
  if (field.is(record_.source)) show_description(terminal_, field, source_text(field.value));
  if (field.is(record_.billing_status)) {
    terminal_.print(field.beside(),
                    fit(policy_.status_beside_field(field.value), STATUS_TEXT_WIDTH));
  }
  if (field.is(record_.net_reporting_category) || field.is(record_.markup_reporting_category)) {
    show_reporting_category(field);
  }
}

// The hook runs for every field shown, so a value set by a rule never stands beside the text of
// the old one.
void OutsidePurchase::show_again(RecordPart part) {
  for (Field* field : form_.fields_in(part)) {
    display_field(state_, *field);
    hook_after_field_display(*field);
  }
}

// False when it is not on file.
bool OutsidePurchase::show_billing_category() {
  // The record read stays in files_.categories, where the reporting defaults and the ledger
  // accounts are taken from.
  const bool found = files_.categories.get_equal(record_.billing_category);
  show_description(terminal_, form_.field(record_.billing_category), files_.categories->name);
  return found;
}

// False when there is one and it is not on file.
bool OutsidePurchase::show_reporting_category(const Field& field) {
  ProfReportingCategoryFile& categories = files_.reporting_categories;
  if (!categories.installed()) return true;
  // A blank category passes here and clears the note row, so that the caption of another category
  // does not linger.
  if (field.value.is_blank()) {
    terminal_.blank_row(NOTE_ROW);
    return true;
  }
  const bool found = categories.get_equal(field.value);
  show_note(terminal_,
            concat(policy_.reporting_category_caption, field.value, " ", categories->name));
  return found;
}

// The window stays while the net amount is typed.
void OutsidePurchase::show_expanded_description() {
  // Without a shorthand marker or a description there is nothing to expand.
  const Text<50>& typed = record_.description_text;
  if (!shorthand_marker_ || typed.is_blank()) return;
  show_note(terminal_, "Decoding...");
  terminal_.refresh();
  const WrappedText text =
      wrap_text_into_lines(expand_shorthand_codes(files_.shorthand, *shorthand_marker_, typed),
                           WINDOW_LINES, WINDOW_LINE_WIDTH);
  terminal_.blank_row(NOTE_ROW);
  // A single line with which the typed text begins means that nothing was expanded, so no window
  // is needed. A description of 20 characters without codes ends here, while one of 40 wraps into
  // two lines and gets the window.
  if (text.lines.size() == 1 && typed.view().starts_with(text.lines.front())) return;
  // The screen is kept before the window is drawn, for close_description_window to put back.
  under_description_window_ = terminal_.screen();
  draw_description_window(terminal_, text);
}

void OutsidePurchase::close_description_window() {
  if (!under_description_window_) return;
  // The kept screen dates from before the window opened and lacks what was entered since, so the
  // record has to be displayed again on top of it.
  terminal_.screen() = *under_description_window_;
  under_description_window_.reset();
  redisplay(state_, record_);
  show_again(record_.markup_reporting_category);
}

}  // namespace zemlo
