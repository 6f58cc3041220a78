// The warnings and account lookups of the billing screen.
#include <cmath>

#include "engine/amounts.h"
#include "programs/media_billing/billing_screen.h"

namespace zemlo {
namespace {

// In single precision it is a shade less than a cent, so a difference of one cent always counts.
constexpr double ONE_CENT = 0.01F;

int days_of(const MonthYear& period) {
  return integer_value(period.year) * 360 + integer_value(period.month) * 30;
}

}  // namespace

// Whoever pages past a record without changing it is not asked about it.
bool BillingScreen::is_quiet_pass() const {
  const Skips& skips = state_.entry.skips;
  return !records_.is_changed() && (skips.complete || skips.page);
}

void BillingScreen::check_billing_month() {
  if (is_quiet_pass()) return;
  display_.clear_notice();
  if (record_.status == BILLING_STATUS_INVOICED) return;

  const Date today = state_.system_date();
  const int days_ahead = days_of(record_.billing_period) - days_of({today.month, today.year});
  if (days_ahead < 0) {
    display_.show_warning("*** Warning: billing date is prior to current date ***");
  } else if (days_ahead > most_days_ahead_) {
    display_.show_warning("*** Warning: billing is more than one year in advance. ***");
  }
}

void BillingScreen::warn_vendor_gross_net() {
  const double difference = record_.vendor_gross.number() - record_.vendor_commission.number() -
                            record_.vendor_net.number();
  if (!records_.is_changed() || std::abs(difference) < ONE_CENT) return;
  display_.warn_and_wait(
      "Warning: vendor gross minus commission does not equal vendor net.  Press <Esc>.");
}

void BillingScreen::warn_client_net_billing() {
  const double client_net = record_.client_net.number();
  if (is_quiet_pass() || client_net == 0 || record_.source == SOURCE_ADJUSTMENT) return;
  if (std::abs(record_.vendor_net.number() - client_net) <= BALANCE_TOLERANCE) return;
  display_.warn_and_wait(
      "Warning: client net billing does not equal vendor net charge.  Press <Esc>.");
}

bool BillingScreen::check_billing_line_account(const Field& field, Booking& booking) {
  const bool is_left_out = !field.can_be_entered() || (!field.required && field.value.is_blank());
  if (is_quiet_pass() || is_left_out || !checks_accounts()) return true;

  if (field.is(booking.account)) {
    const bool found = gl_accounts_.get_equal(booking.account);
    display_.show_billing_account_name(booking.account, gl_accounts_->name);
    return found;
  }
  if (!categories_.installed()) return true;
  const bool found = categories_.get_equal(booking.category);
  display_.show_billing_account_name(booking.category, categories_->name);
  return found;
}

}  // namespace zemlo
