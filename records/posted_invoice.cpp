/*
 * Describes the APMASTER file: its record length and its one key, which puts the vendor code
 * before the invoice number.
 */
#include "records/posted_invoice.h"

namespace zemlo {

const FileDescription& PostedInvoiceRecord::description() {
  using Record = PostedInvoiceRecord;
  static const FileDescription file{
      .name = "APMASTER",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::vendor_code),
                                       segment_of(&Record::invoice_number)}}}},
  };
  return file;
}

}  // namespace zemlo
