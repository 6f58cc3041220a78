/*
 * Describes the history of payments on invoices.
 */
#include "records/paid_invoice_history.h"

namespace zemlo {

const FileDescription& PaidInvoiceHistoryRecord::description() {
  using Record = PaidInvoiceHistoryRecord;
  // An invoice can have several payments, so equal keys are admitted. The suffix comes last, which
  // keeps the records of one invoice together.
  static const FileDescription file{
      .name = "APHIST",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::vendor_code),
                                       segment_of(&Record::invoice_number),
                                       segment_of(&Record::key_suffix)},
                          .allows_equal_keys = true}}},
  };
  return file;
}

}  // namespace zemlo
