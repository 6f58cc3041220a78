// The arithmetic of an invoice payment.
#pragma once

#include <optional>

#include "records/invoice_payment.h"
#include "records/posted_invoice.h"

namespace zemlo {

// The payment that settles the invoice today, with its discount if that is still open. Nothing
// when one of its amounts would not fit.
std::optional<InvoicePaymentRecord> payment_in_full(const PostedInvoiceRecord& invoice,
                                                    const Date& today);

// Makes the total to apply and the ending balance follow the amount to pay and the discount. When
// either would not fit, both stay as they were.
bool recompute_payment_totals(InvoicePaymentRecord& payment);

// A negative amount to pay is kept a second time, under a flag, and that copy is the one that holds
// when the payment is read again.
void save_negative_amount(InvoicePaymentRecord& payment);
void restore_negative_amount(InvoicePaymentRecord& payment);

}  // namespace zemlo
