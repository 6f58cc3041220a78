// Who may change the accounting period once it has been set.
#include "engine/painting.h"
#include "platform/password.h"
#include "programs/masters/accounting_constants.h"

namespace zemlo {
namespace {

constexpr int WARNING_ROW = 19;
constexpr int WORD_DISTANCE = 5;  // from the column of the year

// The word is never shown, so it may run on beyond the edge of the screen.
constexpr int LONGEST_WORD = 255;

void warn_of_period_change(Terminal& terminal) {
  terminal.beep();
  terminal.show_message_line(WARNING_ROW,
                             "***Warning you should never change the accounting period.  Only the",
                             ERROR_COLORS);
  terminal.show_message_line(WARNING_ROW + 1,
                             "Zemlo Supervisor with the Support staff can change it. Press ESC.",
                             ERROR_COLORS);
  Key key = Key::ENTER;
  while (key != Key::ESC) key = terminal.wait_enter_or_escape();
}

// In capitals. Nothing when it was given up with Esc.
std::optional<std::string> read_period_change_word(Terminal& terminal, Position at) {
  LineEdit line{
      .edit_text = fit("", LONGEST_WORD), .at = at, .upper_case = true, .concealed = true};
  for (;;) {
    const Key key = edit_field_line(terminal, line).key;
    if (key == Key::ENTER) return std::string(trim_right(line.edit_text));
    if (key == Key::ESC) return std::nullopt;
  }
}

}  // namespace

void AccountingConstants::guard_accounting_period() {
  const bool period_changed =
      constants_->period_month != old_period_month_ || constants_->period_year != old_period_year_;
  if (old_period_month_.is_blank() || !period_changed) return;
  if (!is_period_change_allowed()) restore_accounting_period();
}

// The privileged user is warned like everybody else.
bool AccountingConstants::is_period_change_allowed() {
  const SavedScreen form_alone(terminal_);
  warn_of_period_change(terminal_);
  if (state_.settings.user_code != state_.handover.privileged_user_code) return false;

  const Position at = form_.field(constants_->period_year).position().right(WORD_DISTANCE);
  const std::optional<std::string> word = read_period_change_word(terminal_, at);
  return word && word_matches_hash(*word, state_.handover.period_change_word_hash);
}

void AccountingConstants::restore_accounting_period() {
  constants_->period_month = old_period_month_;
  constants_->period_year = old_period_year_;
  redisplay(state_, constants_->period_month);
  redisplay(state_, constants_->period_year);
}

}  // namespace zemlo
