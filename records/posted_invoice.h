#pragma once

#include "engine/date_parts.h"
#include "records/invoice_parts.h"
#include "records/kind_letters.h"
#include "records/record_file.h"

namespace zemlo {

// APMASTER: the accounts-payable master of posted invoices.
struct PostedInvoiceRecord {
  Text<4> vendor_code;
  Payee payee;
  Text<10> invoice_number;
  Text<18> reference;
  InvoiceTerms terms;
  Text<1> payables_type;  // a kind letter
  Text<1> status;         // Pay, Hold, Cancelled
  Text<4> client_code;
  Text<11> amount;
  Text<11> balance;  // still to be paid
  Text<7> credit_account;
  Stamp changed;
  RelatedOrders orders;
  Text<18> contract_number;
  Text<1> current_period;
  Text<12> reserved;

  static const FileDescription& description();
};
static_assert(sizeof(PostedInvoiceRecord) == 291);

using PostedInvoiceFile = RecordFile<PostedInvoiceRecord>;

}  // namespace zemlo
