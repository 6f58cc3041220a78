/*
 * Describes the PBMASTER file, whose records can be reached by job, by order or by invoice, with
 * equal keys allowed in each.
 */
#include "records/production_billing.h"

namespace zemlo {

const FileDescription& ProductionBillingRecord::description() {
  using Record = ProductionBillingRecord;
  // BY_ORDER is 3 and BY_INVOICE is 4, so the two empty keys must keep places 1 and 2. The first
  // segment runs from client_code through kind_code, 4 + 4 + 3 + 1 = 12 characters.
  static const FileDescription file{
      .name = "PBMASTER",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::client_code, &Record::kind_code),
                                       segment_of(&Record::quote_mark)},
                          .allows_equal_keys = true},
                         {},
                         {},
                         {.segments = {segment_of(&Record::po_number),
                                       segment_of(&Record::vendor_code)},
                          .allows_equal_keys = true},
                         {.segments = {segment_of(&Record::vendor_code),
                                       segment_of(&Record::invoice_number)},
                          .allows_equal_keys = true}}},
      .installed = &HandoverBlock::time_billing_installed,
  };
  return file;
}

}  // namespace zemlo
