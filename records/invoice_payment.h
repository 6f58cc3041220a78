#pragma once

#include "engine/date_parts.h"
#include "records/invoice_parts.h"
#include "records/record_file.h"

namespace zemlo {

// APPAYMT: a payment to be made on one posted invoice.
struct InvoicePaymentRecord {
  Text<4> vendor_code;
  Payee payee;
  Text<10> invoice_number;
  Text<18> reference;
  Date invoice_date;
  Date due_date;
  Date discount_date;
  Text<11> invoice_amount;
  Text<11> balance;
  Text<11> amount_to_pay;
  Text<11> discount_taken;
  Text<11> total_to_apply;
  Text<11> ending_balance;
  Text<20> processing_details;  // set elsewhere in the suite; a change of the payment voids them
  Text<1> sign_flag;            // "0" when the amount to pay is negative, otherwise "1"
  Text<11> saved_negative_amount;
  Text<1> processing_flag;  // goes with processing_details
  Text<1> unused_249;
  Text<1> current_period;

  static const FileDescription& description();
};
static_assert(sizeof(InvoicePaymentRecord) == 251);

using InvoicePaymentFile = RecordFile<InvoicePaymentRecord>;

}  // namespace zemlo
