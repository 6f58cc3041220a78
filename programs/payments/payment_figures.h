// The arithmetic of an invoice payment.
#pragma once

#include <optional>
#include <string_view>

#include "records/invoice_payment.h"
#include "records/posted_invoice.h"

namespace zemlo {

// The payment that settles the invoice today, with its discount if that is still open. Nothing
// when one of its amounts would not fit.
std::optional<InvoicePaymentRecord> payment_in_full(const PostedInvoiceRecord& invoice,
                                                    const Date& today);

// Whether the payment still holds the figures it took from the invoice: the invoice's amount and
// balance and its three dates. They count by what they say, so that a figure another program wrote
// in another form (" 5" for "05", " 100.00" for "100.00") is no change.
bool holds_figures_of(const InvoicePaymentRecord& payment, const PostedInvoiceRecord& invoice);

// What the amount to pay and the discount come off the balance as, and what that leaves of it.
// Nothing when the figure would not fit.
std::optional<Text<11>> total_to_apply_of(const InvoicePaymentRecord& payment);
std::optional<Text<11>> ending_balance_of(const InvoicePaymentRecord& payment);

// Makes the total to apply and the ending balance follow the amount to pay and the discount. When
// either would not fit, both stay as they were.
bool recompute_payment_totals(InvoicePaymentRecord& payment);

// A payment never carries the balance past zero: an invoice's ends at or above it, a credit
// note's at or below it.
struct AmountBounds {
  std::string_view minimum;
  std::string_view maximum;
};
AmountBounds ending_balance_bounds(const InvoicePaymentRecord& payment);
bool is_credit_note(const InvoicePaymentRecord& payment);

// A negative amount to pay is kept a second time, under a flag, and that copy is the one that holds
// when the payment is read again.
void save_negative_amount(InvoicePaymentRecord& payment);
void restore_negative_amount(InvoicePaymentRecord& payment);

}  // namespace zemlo
