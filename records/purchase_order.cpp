/*
 * Describes the APORDERS file, whose key of vendor and order number needs no kind letter, as
 * numbers do not repeat across kinds.
 */
#include "records/purchase_order.h"

namespace zemlo {

const FileDescription& PurchaseOrderRecord::description() {
  using Record = PurchaseOrderRecord;
  static const FileDescription file{
      .name = "APORDERS",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::vendor_code),
                                       segment_of(&Record::order_number)}}}},
  };
  return file;
}

}  // namespace zemlo
