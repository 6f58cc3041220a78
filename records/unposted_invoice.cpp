/*
 * Describes the APINV file, kept per user and keyed like APMASTER, by vendor code and then invoice
 * number.
 */
#include "records/unposted_invoice.h"

namespace zemlo {

const FileDescription& UnpostedInvoiceRecord::description() {
  using Record = UnpostedInvoiceRecord;
  static const FileDescription file{
      .name = "APINV",
      .per_user = true,
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::vendor_code),
                                       segment_of(&Record::invoice_number)}}}},
  };
  return file;
}

}  // namespace zemlo
