// The net amount, the markup on it, and the balance of quotes.
#include "engine/amounts.h"
#include "engine/painting.h"
#include "programs/prod_billing/billing_codes.h"
#include "programs/prod_billing/cents.h"
#include "programs/prod_billing/markup.h"
#include "programs/prod_billing/outside_purchase.h"

namespace zemlo {

bool OutsidePurchase::carries_markup() const { return record_.kind_code == KIND_WITH_MARKUP; }

void OutsidePurchase::set_markup_field_access() {
  form_.set_protected(record_.markup_amount, !carries_markup());
  form_.set_protected(record_.markup_reporting_category,
                      !carries_markup() || has_fixed_reporting_categories());
}

HookStatus OutsidePurchase::check_net_amount() {
  set_markup_field_access();
  if (!compute_markup_amount()) return HOOK_REFUSE;
  return warn_quote_balance_negative(record_.net_amount, &QuoteBalance::net);
}

HookStatus OutsidePurchase::check_markup_amount() {
  if (!compute_markup_amount()) return HOOK_REFUSE;
  return warn_quote_balance_negative(record_.markup_amount, &QuoteBalance::markup);
}

// A markup that the clerk has typed stands for as long as the net amount does.
bool OutsidePurchase::compute_markup_amount() {
  const bool stands = !record_.markup_amount.is_blank() && record_.net_amount == markup_basis_net_;
  if (stands || !carries_markup()) return true;
  const double markup = markup_on(record_.net_amount.number(), find_markup_rate(files_));
  if (!store_amount(record_.markup_amount, markup)) {
    show_note(terminal_, "The markup on this amount is too large.", ERROR_COLORS);
    return false;
  }
  markup_basis_net_ = record_.net_amount;
  redisplay(state_, record_.markup_amount);
  return true;
}

// A negative quote takes back part of the earlier ones, and can take no more than is left of them.
HookStatus OutsidePurchase::warn_quote_balance_negative(std::string_view amount,
                                                        double QuoteBalance::*part) {
  const double credit = numeric_value(amount);
  if (!is_quote(record_) || credit >= 0) return HOOK_GO_ON;
  const QuoteBalance balance = compute_quote_balance(other_quotes(), record_.po_number);
  if (whole_cents(credit + balance.*part) >= 0) return HOOK_GO_ON;
  show_notice(terminal_, policy_.negative_balance);
  return HOOK_REFUSE;
}

std::vector<ProductionBillingRecord> OutsidePurchase::other_quotes() {
  std::optional<RecordPosition> own_position;
  if (!is_adding()) own_position = files_.billing.record_position();
  return find_quotes(files_.scan, record_, own_position);
}

}  // namespace zemlo
