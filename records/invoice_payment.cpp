/*
 * Describes the file of payments to be made.
 */
#include "records/invoice_payment.h"

namespace zemlo {

const FileDescription& InvoicePaymentRecord::description() {
  using Record = InvoicePaymentRecord;
  // The vendor leads the key because two vendors may use the same invoice number; equal keys are
  // not admitted.
  static const FileDescription file{
      .name = "APPAYMT",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::vendor_code),
                                       segment_of(&Record::invoice_number)}}}},
  };
  return file;
}

}  // namespace zemlo
