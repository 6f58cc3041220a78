/*
 * Runs the entry of the one record of accounting constants. A successful read remembers the
 * period, and once the year is accepted the period on the form is held against it. Ledger accounts
 * are looked up and named on row 21 as a field is entered and on row 22 when it is accepted or
 * displayed. Before an update the clerk is asked whether the record is done.
 */
#include "programs/masters/accounting_constants.h"

#include "engine/messages.h"
#include "runtime/field_checks.h"

namespace zemlo {
namespace {

constexpr int ACCOUNT_IN_HAND_ROW = 21;
constexpr int ACCOUNT_ENTERED_ROW = 22;
constexpr int ACCOUNT_LINE_COLUMN = 4;

bool is_done_with_record(Terminal& terminal) {
  const Position answer_at =
      clear_and_show_message(terminal, " Are you done with this record? ", NORMAL_COLORS);
  // Keys struck ahead must not answer a question that nobody has read.
  terminal.flush_keyboard();
  std::string answer = "Y";
  for (;;) {
    LineEdit line{.edit_text = answer, .at = answer_at, .upper_case = true};
    const bool ended_normally = edit_field_line(terminal, line).edit_result == EDIT_DONE;
    answer = line.edit_text;
    // Any other letter, or an edit ended in another way, beeps and asks again with the last text
    // still in the line.
    if (ended_normally && (answer == "Y" || answer == "N")) break;
    terminal.beep();
  }
  clear_message_lines(terminal);
  return answer == "Y";
}

}  // namespace

HookStatus AccountingConstants::hook_program_setup() {
  set_program_names("NOSTARIL", MENU_PROGRAM);
  state_.switches = {.events_on = true, .single_record = true};
  return HOOK_GO_ON;
}

HookStatus AccountingConstants::hook_open_files() {
  open_files(constants_, gl_accounts_);
  return HOOK_GO_ON;
}

HookStatus AccountingConstants::hook_event(EngineEvent event) {
  if (event == EVENT_BEFORE_FIELD) show_constants_entry_lines(state_.field());
  if (event == EVENT_PAGE_CHANGE) state_.entry.page_veto = false;
  return HOOK_GO_ON;
}

// No pass reaches its end but through the year, so guarding it guards the month as well.
HookStatus AccountingConstants::hook_field_changed(const AcceptedField& entry) {
  if (entry.is(constants_->period_year)) guard_accounting_period();
  // The year is no account, so it passes here even when the guard has just put the old period
  // back.
  return refuse_unless(show_account_line(entry.field, ACCOUNT_ENTERED_ROW));
}

HookStatus AccountingConstants::hook_before_update() {
  // The question is left out when skips.complete is set.
  return refuse_unless(state_.entry.skips.complete || is_done_with_record(terminal_));
}

FileStatus AccountingConstants::hook_main_file_io(FileCallBlock& call) {
  if (call.operation == OP_INSERT || call.operation == OP_UPDATE) {
    // No field of the form holds the key, so it is set before each write.
    constants_->key = AccountingConstantsRecord::ONLY_KEY;
  }
  const FileStatus status = constants_.access(call);
  // Writes leave the old period alone: it stays as last read until the next successful read of
  // these two kinds.
  const bool read = call.operation == OP_GET_FIRST || call.operation == OP_GET_EQUAL;
  if (read && status == STATUS_SUCCESS) {
    old_period_month_ = as_its_field_stores(constants_->period_month);
    old_period_year_ = as_its_field_stores(constants_->period_year);
  }
  return status;
}

// A period written elsewhere as " 3" passes its field as "03", and is no other period for that.
Text<2> AccountingConstants::as_its_field_stores(Text<2>& part) {
  // A part that its field check refuses is kept just as the file has it.
  return Text<2>(check_field_value(form_.field(part), part.view()).value_or(part.str()));
}

Lookup AccountingConstants::hook_lookup_setup(const Field& field) {
  if (is_gl_account(field)) return {.file = &gl_accounts_};
  return {};
}

void AccountingConstants::hook_after_field_display(Field& field) {
  show_account_line(field, ACCOUNT_ENTERED_ROW);
}

bool AccountingConstants::is_gl_account(const Field& field) {
  return RecordPart(constants_->discount_accounts).holds(field) ||
         RecordPart(constants_->prepaid_accounts).holds(field);
}

void AccountingConstants::show_constants_entry_lines(const Field& field) {
  // The month is the first field of the form, so account lines left from an earlier pass go here.
  if (field.is(constants_->period_month)) {
    terminal_.blank_row(ACCOUNT_IN_HAND_ROW);
    terminal_.blank_row(ACCOUNT_ENTERED_ROW);
  }
  show_account_line(field, ACCOUNT_IN_HAND_ROW);
}

bool AccountingConstants::show_account_line(const Field& field, int row) {
  // A blank account is not looked up and counts as passed.
  if (!is_gl_account(field) || field.value.is_blank()) return true;
  const bool found = gl_accounts_.get_equal(field.value);
  if (!gl_accounts_.installed()) gl_accounts_->name = "Module Not Installed";
  terminal_.print({row, ACCOUNT_LINE_COLUMN},
                  concat("G/L Account ", field.value, " = ", gl_accounts_->name));
  return found;
}

}  // namespace zemlo
