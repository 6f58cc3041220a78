#include "programs/payments/payment_figures.h"

#include "engine/amounts.h"

namespace zemlo {
namespace {

constexpr std::string_view NEGATIVE = "0";
constexpr std::string_view NOT_NEGATIVE = "1";

double open_discount(const PostedInvoiceRecord& invoice, const Date& today) {
  const bool in_time = invoice.terms.discount_date.yymmdd() >= today.yymmdd();
  const bool is_owed = invoice.amount.number() > 0 && invoice.balance.number() > 0;
  if (!in_time || !is_owed) return 0;
  return invoice.amount.number() * invoice.terms.discount_percent.number() / 100;
}

}  // namespace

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
  const double to_pay = payment.balance.number() - payment.discount_taken.number();
  if (!store_amount(payment.amount_to_pay, to_pay)) return std::nullopt;
  if (!recompute_payment_totals(payment)) return std::nullopt;
  save_negative_amount(payment);
  return payment;
}

bool recompute_payment_totals(InvoicePaymentRecord& payment) {
  Text<11> total;
  const bool fits =
      store_amount(total, payment.amount_to_pay.number() + payment.discount_taken.number()) &&
      store_amount(payment.ending_balance, payment.balance.number() - total.number());
  if (fits) payment.total_to_apply = total;
  return fits;
}

void save_negative_amount(InvoicePaymentRecord& payment) {
  const bool is_negative = payment.amount_to_pay.number() < 0;
  payment.sign_flag = is_negative ? NEGATIVE : NOT_NEGATIVE;
  if (is_negative) payment.saved_negative_amount = payment.amount_to_pay;
}

void restore_negative_amount(InvoicePaymentRecord& payment) {
  if (payment.sign_flag != NEGATIVE || payment.saved_negative_amount.is_blank()) return;
  payment.amount_to_pay = payment.saved_negative_amount;
  recompute_payment_totals(payment);
}

}  // namespace zemlo
