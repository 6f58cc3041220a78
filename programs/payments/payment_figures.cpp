/*
 * Works out what an invoice payment pays, takes as discount and leaves owing, and compares it with
 * its invoice. Amounts are kept as text of 11 characters, turned into numbers for each sum and
 * stored back, and a result that does not fit is reported instead of stored. The total to apply
 * comes from the amount to pay and the discount, and the ending balance from that total, so the
 * total has to be settled first. Nothing here touches a file or the screen.
 */
#include "programs/payments/payment_figures.h"

#include <cmath>

#include "engine/amounts.h"

namespace zemlo {
namespace {

// Zero marks a negative amount and one any other; a flag that is neither restores nothing.
constexpr std::string_view NEGATIVE = "0";
constexpr std::string_view NOT_NEGATIVE = "1";

// The widest amounts that an amount text holds.
constexpr std::string_view MOST_OWED = "99999999.99";
// One digit shorter than the largest amount, because the minus sign takes one of the 11 places.
constexpr std::string_view MOST_CREDITED = "-9999999.99";

// The discount date itself is still in time. The percentage is of the whole invoice amount, not of
// the balance: 2 percent of 1000.00 is 20.00, even when part has been paid. Credit notes and
// settled invoices get 0.
double open_discount(const PostedInvoiceRecord& invoice, const Date& today) {
  const bool in_time = invoice.terms.discount_date.yymmdd() >= today.yymmdd();
  const bool is_owed = invoice.amount.number() > 0 && invoice.balance.number() > 0;
  if (!in_time || !is_owed) return 0;
  return invoice.amount.number() * invoice.terms.discount_percent.number() / 100;
}

std::optional<Text<11>> amount_text(double amount) {
  Text<11> text;
  if (!store_amount(text, amount)) return std::nullopt;
  return text;
}

std::optional<Text<11>> balance_less(const Text<11>& balance, const Text<11>& total) {
  return amount_text(balance.number() - total.number());
}

bool same_cents(const Text<11>& one, const Text<11>& other) {
  // Rounding is needed since cents are rarely exact in a double: 0.29 times 100 can come out just
  // under 29, and cutting it off would give 28.
  return std::llround(one.number() * 100) == std::llround(other.number() * 100);
}

bool only_digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A blank part is no number, and equals only a blank one.
bool same_date_part(const Text<2>& one, const Text<2>& other) {
  const std::string_view left = trim(one);
  const std::string_view right = trim(other);
  // Only digits are compared as numbers. A blank part against "00" is compared as text and so
  // differs.
  if (!only_digits(left) || !only_digits(right)) return left == right;
  return integer_value(left) == integer_value(right);
}

bool same_date(const Date& one, const Date& other) {
  return same_date_part(one.month, other.month) && same_date_part(one.day, other.day) &&
         same_date_part(one.year, other.year);
}

}  // namespace

bool holds_figures_of(const InvoicePaymentRecord& payment, const PostedInvoiceRecord& invoice) {
  // The payee and the reference are copied from the invoice too, but a change in them does not
  // count here.
  return same_cents(payment.invoice_amount, invoice.amount) &&
         same_cents(payment.balance, invoice.balance) &&
         same_date(payment.invoice_date, invoice.terms.invoice_date) &&
         same_date(payment.due_date, invoice.terms.due_date) &&
         same_date(payment.discount_date, invoice.terms.discount_date);
}

std::optional<InvoicePaymentRecord> payment_in_full(const PostedInvoiceRecord& invoice,
                                                    const Date& today) {
  InvoicePaymentRecord payment{.vendor_code = invoice.vendor_code,
                               .payee = invoice.payee,
                               .invoice_number = invoice.invoice_number,
                               .reference = invoice.reference,
                               .invoice_date = invoice.terms.invoice_date,
                               .due_date = invoice.terms.due_date,
                               .discount_date = invoice.terms.discount_date,
                               .invoice_amount = invoice.amount,
                               .balance = invoice.balance};
  if (!store_amount(payment.discount_taken, open_discount(invoice, today))) return std::nullopt;
  // Uses the discount as stored, not the raw product, so that the two stored figures add up to the
  // balance. For a balance of 1000.00 and a discount of 20.00 this is 980.00, the total to apply
  // is 1000.00 and the ending balance 0.
  const double to_pay = payment.balance.number() - payment.discount_taken.number();
  if (!store_amount(payment.amount_to_pay, to_pay)) return std::nullopt;
  if (!recompute_payment_totals(payment)) return std::nullopt;
  // Has to follow the storing of the amount to pay, which it reads. For a credit note of -50.00 it
  // sets the flag and keeps a copy of -50.00.
  save_negative_amount(payment);
  return payment;
}

std::optional<Text<11>> total_to_apply_of(const InvoicePaymentRecord& payment) {
  return amount_text(payment.amount_to_pay.number() + payment.discount_taken.number());
}

std::optional<Text<11>> ending_balance_of(const InvoicePaymentRecord& payment) {
  // Reads the total stored in the payment, so that must be up to date; recompute_payment_totals
  // works from a fresh one instead.
  return balance_less(payment.balance, payment.total_to_apply);
}

bool recompute_payment_totals(InvoicePaymentRecord& payment) {
  const std::optional<Text<11>> total = total_to_apply_of(payment);
  const std::optional<Text<11>> ending =
      total ? balance_less(payment.balance, *total) : std::nullopt;
  // Both figures are known to fit before either is stored. A balance of 500.00 with 290.00 to pay
  // and 10.00 discount gives 300.00 and 200.00.
  if (!ending) return false;
  payment.total_to_apply = *total;
  payment.ending_balance = *ending;
  return true;
}

AmountBounds ending_balance_bounds(const InvoicePaymentRecord& payment) {
  // A balance of exactly 0 is no credit note and takes the other bounds.
  if (is_credit_note(payment)) return {.minimum = MOST_CREDITED, .maximum = "0"};
  return {.minimum = "0", .maximum = MOST_OWED};
}

bool is_credit_note(const InvoicePaymentRecord& payment) { return payment.balance.number() < 0; }

void save_negative_amount(InvoicePaymentRecord& payment) {
  const bool is_negative = payment.amount_to_pay.number() < 0;
  payment.sign_flag = is_negative ? NEGATIVE : NOT_NEGATIVE;
  // Otherwise an old copy stays in the record, but the flag keeps it from being used.
  if (is_negative) payment.saved_negative_amount = payment.amount_to_pay;
}

void restore_negative_amount(InvoicePaymentRecord& payment) {
  if (payment.sign_flag != NEGATIVE || payment.saved_negative_amount.is_blank()) return;
  payment.amount_to_pay = payment.saved_negative_amount;
  // The totals were worked out from the amount just replaced, so they have to follow it.
  recompute_payment_totals(payment);
}

}  // namespace zemlo
