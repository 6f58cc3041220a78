/*
 * Paints what stands around the fields of the billing screen: the heading, the names behind codes,
 * the running total and the messages on row 23. Names and total take their places from the form's
 * own fields, so moving a field moves the text that belongs to it. They are fitted to a width,
 * which lets a short text wipe out a longer one before it. A notice stays until its row is
 * cleared, while warn_and_wait holds the program until the clerk answers.
 */
#include "programs/media_billing/billing_display.h"

#include "engine/messages.h"
#include "engine/painting.h"
#include "platform/print_picture.h"
#include "programs/media_billing/billing_amounts.h"

namespace zemlo {
namespace {

constexpr int NOTICE_ROW = 23;
constexpr int MEDIA_TYPE_NAME_WIDTH = 15;
constexpr int ACCOUNT_NAME_WIDTH = 35;
constexpr int ACCOUNT_LINE_WIDTH = 40;
constexpr int VENDOR_AREA_WIDTH = 30;

std::string_view error_text(FileStatus status) {
  switch (status) {
    case STATUS_DUPLICATE_KEY: return "Duplicate key error...Media Billing file not updated.";
    case STATUS_CONFLICT: return "Operation failed due to another workstation.";
    default: return "Error updating Media Billing file...operation not completed.";
  }
}

}  // namespace

void BillingDisplay::show_media_billing_header(std::string_view contract_prefix) {
  paint_heading(state_, "Media Billing Record");
  terminal_.print({1, 1}, concat("Contract ", contract_prefix), SCREEN_COLORS);
  show_total_billing();
  // Paging on is offered in the two modes that edit; in others the bottom line is left as it was.
  const EntryMode mode = state_.entry.entry_mode;
  if (mode != MODE_ADD && mode != MODE_CHANGE) return;
  show_bottom_line(terminal_,
                   "Press <PgDn> to edit the next Media Billing record for this contract.");
}

void BillingDisplay::show_media_type_name(std::string_view name) {
  terminal_.print(state_.form.field(record_.media_type).beside(), fit(name, MEDIA_TYPE_NAME_WIDTH));
}

void BillingDisplay::show_billing_type(std::string_view name) {
  // The name goes on the row above the markup and is fitted to the rest of that line. Starting at
  // column 20, it covers LINE_WIDTH - 20 columns, so nothing of a longer name is left.
  const Position at = state_.form.field(record_.markup_percent).position().down(-1);
  terminal_.print(at, fit(name, LINE_WIDTH - at.column));
}

// The whole picture is printed, blanks and all, even where the label reaches into its first
// column. A total too wide for the picture takes more room, which the next one must blank again.
void BillingDisplay::show_total_billing() {
  const Position at = total_position();
  const std::string total = print_picture("#######.##", {total_billing(record_)});
  terminal_.print(at, fit(total, account_name_position().column - at.column));
}

void BillingDisplay::show_billing_account_name(std::string_view code, std::string_view name) {
  terminal_.print(account_name_position(), concat(code, " = ", fit(name, ACCOUNT_NAME_WIDTH)));
}

void BillingDisplay::clear_billing_account_name() {
  terminal_.blank(account_name_position(), ACCOUNT_LINE_WIDTH);
}

// Before a write only the width of a name is blanked on the account line.
void BillingDisplay::clear_screen_areas() {
  terminal_.blank(state_.form.field(record_.vendor_code).position(), VENDOR_AREA_WIDTH);
  terminal_.blank(account_name_position(), ACCOUNT_NAME_WIDTH);
  clear_notice();
}

void BillingDisplay::show_notice(std::string_view text) {
  clear_notice();
  terminal_.show_message_line(NOTICE_ROW, text, NORMAL_COLORS);
}

void BillingDisplay::show_warning(std::string_view text) {
  clear_notice();
  terminal_.beep();
  terminal_.show_message_line(NOTICE_ROW, text, ERROR_COLORS);
}

void BillingDisplay::warn_and_wait(std::string_view text) {
  show_warning(text);
  terminal_.wait_enter_or_escape();
  clear_notice();
}

void BillingDisplay::report_media_billing_error(FileStatus status) {
  // Keys typed ahead are dropped first, or one of them could dismiss the error before the clerk
  // has seen it.
  terminal_.flush_keyboard();
  warn_and_wait(concat(error_text(status), "  Press <Esc>."));
}

void BillingDisplay::clear_notice() { terminal_.blank_row(NOTICE_ROW); }

bool BillingDisplay::ask_to_delete() {
  terminal_.beep();
  show_bottom_line(terminal_,
                   " Press <Esc> to keep this Media Billing record or <ENTER> to delete it. ");
  // The deletion pass asks about one record after another. Without this flush an Enter left over
  // from the last answer would delete the next record unread.
  terminal_.flush_keyboard();
  const Key answer = terminal_.wait_enter_or_escape();
  clear_notice();
  return answer == Key::ENTER;
}

Position BillingDisplay::total_position() const {
  return state_.form.field(record_.client_rebate).position().down(1);
}

Position BillingDisplay::account_name_position() const {
  // This is the row of the total. show_total_billing pads up to this column, so moving the name
  // also changes the room for the total.
  return state_.form.field(record_.client_rebate).beside().down(1).right(1);
}

}  // namespace zemlo
