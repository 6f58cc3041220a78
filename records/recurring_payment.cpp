/*
 * Describes the APRECUR file, keyed by vendor and invoice number.
 */
#include "records/recurring_payment.h"

namespace zemlo {

const FileDescription& RecurringPaymentRecord::description() {
  using Record = RecurringPaymentRecord;
  // The second segment takes in the filler: 7 + 3 = 10 characters, as in APMASTER.
  static const FileDescription file{
      .name = "APRECUR",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::vendor_code),
                                       segment_of(&Record::invoice_number, &Record::filler)}}}},
  };
  return file;
}

}  // namespace zemlo
