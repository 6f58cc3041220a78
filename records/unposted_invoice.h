#pragma once

#include <array>

#include "records/invoice_parts.h"
#include "records/kind_letters.h"
#include "records/record_file.h"

namespace zemlo {

struct DebitLine {
  Text<7> account;
  Text<11> amount;
};

// APINV + user code: the invoices of every kind that one user has entered and nobody has posted.
struct UnpostedInvoiceRecord {
  Text<1> kind_letter;
  Text<4> vendor_code;
  Payee payee;
  Text<10> invoice_number;
  Text<1> status;  // Pay, Hold, Cancelled
  InvoiceTerms terms;
  Text<11> amount;         // of a media invoice, the net amount
  Text<1> current_period;  // "N": it belongs to the next period
  Text<7> credit_account;
  std::array<DebitLine, 10> debits;
  RelatedOrders orders;  // not on a media invoice
  Text<18> reference;
  Text<4> client_code;  // on a production invoice "many" for several

  // Media invoices only.
  Text<18> contract_number;
  Text<11> gross_amount;
  Text<5> commission_percent;

  // A production invoice keeps its job, or "0000" for several, where the contract would begin.
  FieldValue job_number() { return contract_number.first(4); }
  std::string_view job_number() const { return contract_number.view().substr(0, 4); }

  static const FileDescription& description();
};
static_assert(sizeof(UnpostedInvoiceRecord) == 454);

using UnpostedInvoiceFile = RecordFile<UnpostedInvoiceRecord>;

}  // namespace zemlo
