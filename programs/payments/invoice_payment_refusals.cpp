// What the clerk is told when a figure of a payment is refused.
#include <string>

#include "programs/payments/invoice_payment.h"
#include "programs/payments/payment_figures.h"
#include "runtime/field_checks.h"

namespace zemlo {
namespace {

enum class Fault { NO_NUMBER, TOO_MANY_DECIMALS, TOO_WIDE, OUT_OF_BOUNDS };

bool only_digits(std::string_view text) {
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Why the form's own checks refused what was typed into a figure.
Fault fault_in(const Field& field) {
  std::string_view typed = trim(field.value.view());
  if (!typed.empty() && check_field_value(field, typed)) return Fault::OUT_OF_BOUNDS;
  if (typed.starts_with('-') || typed.starts_with('+')) typed.remove_prefix(1);
  const std::size_t point = typed.find('.');
  const std::string_view whole = typed.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : typed.substr(point + 1);
  const std::string digits = concat(whole, fraction);
  if (digits.empty() || !only_digits(digits)) return Fault::NO_NUMBER;
  return length_of(fraction) > field.decimals ? Fault::TOO_MANY_DECIMALS : Fault::TOO_WIDE;
}

// Of the amount to pay or the discount, which the clerk types.
std::string why_typed_figure_is_refused(const Field& field, std::string_view label, Fault fault) {
  switch (fault) {
    case Fault::NO_NUMBER: return concat(label, " must be a number.");
    case Fault::TOO_MANY_DECIMALS:
      return concat(label, " has ", std::to_string(field.decimals), " decimals at most.");
    case Fault::OUT_OF_BOUNDS:
      return concat(label, " must be from ", field.minimum, " to ", field.maximum, ".");
    case Fault::TOO_WIDE: break;
  }
  return concat(trim(field.value.view()), " does not fit in the field.");
}

}  // namespace

// The totals are worked out for the clerk, so what they must be says the most. A figure too wide
// for its field is no slip of a digit, and is told so.
void InvoicePayment::explain_refused_value(const Field& field) {
  const bool is_total = field.is(payment_.total_to_apply);
  const bool is_ending = field.is(payment_.ending_balance);
  const bool is_discount = field.is(payment_.discount_taken);
  if (!is_total && !is_ending && !is_discount && !field.is(payment_.amount_to_pay)) return;

  const Fault fault = fault_in(field);
  if (is_total && fault != Fault::TOO_WIDE) {
    refuse_with(what_total_must_be());
  } else if (is_ending && fault != Fault::TOO_WIDE) {
    refuse_with(what_ending_balance_must_be());
  } else {
    const std::string_view label = is_discount ? "Discount taken" : "Amount to pay";
    refuse_with(why_typed_figure_is_refused(field, label, fault));
  }
}

std::string InvoicePayment::what_total_must_be() {
  const std::optional<Text<11>> total = total_to_apply_of(payment_);
  if (!total) return std::string(TOO_LARGE);
  return concat("Total to apply must be ", trim(*total), ".");
}

// A balance carried past zero is put right at the amount to pay, not here.
std::string InvoicePayment::what_ending_balance_must_be() {
  const std::optional<Text<11>> ending = ending_balance_of(payment_);
  if (!ending) return std::string(TOO_LARGE);
  if (is_within_bounds(form_.field(payment_.ending_balance), *ending)) {
    return concat("Ending balance must be ", trim(*ending), ".");
  }
  const std::string_view limit = is_credit_note(payment_) ? "at least " : "at most ";
  return concat("Total to apply may be ", limit, trim(payment_.balance), ".");
}

}  // namespace zemlo
