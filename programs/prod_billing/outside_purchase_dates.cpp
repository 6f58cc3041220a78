// The date of a purchase, its accounting period and its discount date.
#include "engine/painting.h"
#include "programs/prod_billing/client_and_job.h"
#include "programs/prod_billing/outside_purchase.h"

namespace zemlo {
namespace {

// The width of this text is also the width that check_future_date prints, so that an empty text
// wipes out an earlier warning.
constexpr std::string_view FUTURE_DATE = "**Future date**";
constexpr std::string_view PREVIOUS_PERIOD = "Previous period !";
// Padded to the 17 characters of PREVIOUS_PERIOD, the length that is blanked before either text is
// printed.
constexpr std::string_view FUTURE_PERIOD = "Future period    ";

// The next period is common enough; one further ahead is probably a slip.
constexpr int SUSPICIOUS_MONTHS_AHEAD = 2;

// Two-digit years run from 1950 to 2049.
double month_number(const YearMonth& period) {
  // Adding 100 to years below 50 keeps the count rising over the century: 12-99 gives 99 * 12 + 12
  // = 1200 and 01-00 gives 100 * 12 + 1 = 1201, one month later.
  const double year = period.year.number();
  return (year < 50 ? year + 100 : year) * 12 + period.month.number();
}

double months_between_periods(const YearMonth& first, const YearMonth& second) {
  return month_number(second) - month_number(first);
}

}  // namespace

// A future date is only pointed out, never refused. Month and year of the period are each filled
// from the date if blank, so a period already entered survives a change of date.
void OutsidePurchase::check_future_date() {
  const bool future = record_.date.yymmdd() > state_.today.yymmdd();
  terminal_.print(form_.field(record_.date.year).beside(),
                  fit(future ? FUTURE_DATE : "", length_of(FUTURE_DATE)));
  if (record_.period.month.is_blank()) record_.period.month = record_.date.month;
  if (record_.period.year.is_blank()) record_.period.year = record_.date.year;
  redisplay(state_, record_.period);
}

// An earlier period is refused only for a new record; a saved one may keep it, with the text
// beside it. A later period always passes, and beeps from two months ahead: with 11-24 current,
// 12-24 is silent and 01-25 beeps.
HookStatus OutsidePurchase::check_accounting_period() {
  const Position at{form_.field(record_.period).row, DESCRIPTION_COLUMN};
  const YearMonth& current = files_.control.current_period;
  terminal_.blank(at, length_of(PREVIOUS_PERIOD));
  if (record_.period.yymm() < current.yymm()) {
    terminal_.print(at, PREVIOUS_PERIOD);
    return refuse_unless(!is_adding());
  }
  if (record_.period.yymm() > current.yymm()) {
    terminal_.print(at, FUTURE_PERIOD, terminal_.colors(NORMAL_COLORS).blink());
    if (months_between_periods(current, record_.period) >= SUSPICIOUS_MONTHS_AHEAD) {
      terminal_.beep();
    }
  }
  return HOOK_GO_ON;
}

// The discount date is open and required exactly when there is a percentage. Without one it is
// emptied, so that no date is left behind in a field the clerk cannot reach.
void OutsidePurchase::set_discount_date_access() {
  const bool has_discount = !record_.discount_percent.is_blank();
  form_.set_protected(record_.discount_date, !has_discount);
  form_.set_required(record_.discount_date, has_discount);
  if (!has_discount) record_.discount_date = {};
  redisplay(state_, record_.discount_date);
}

}  // namespace zemlo
