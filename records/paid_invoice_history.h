#pragma once

#include "engine/date_parts.h"
#include "records/record_file.h"

namespace zemlo {

// APHIST: the payments made on invoices. Only read here.
struct PaidInvoiceHistoryRecord {
  Text<4> vendor_code;
  Text<10> invoice_number;
  Text<17> unused_14;
  Text<7> check_number;
  Date paid_date;      // blank while the invoice is unpaid
  Text<1> key_suffix;  // left blank to find an invoice's first record
  Text<11> unused_45;

  static const FileDescription& description();
};
static_assert(sizeof(PaidInvoiceHistoryRecord) == 56);

using PaidInvoiceHistoryFile = RecordFile<PaidInvoiceHistoryRecord>;

}  // namespace zemlo
