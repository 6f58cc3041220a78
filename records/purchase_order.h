#pragma once

#include "engine/date_parts.h"
#include "records/kind_letters.h"
#include "records/record_file.h"

namespace zemlo {

// APORDERS: what the agency has ordered, of all three kinds. A vendor's order numbers are unique
// across the kinds.
struct PurchaseOrderRecord {
  Text<4> vendor_code;
  Text<25> vendor_name;
  Text<18> order_number;
  Date date;
  Date due_date;
  Text<11> estimate;
  Text<4> client_code;  // not on an agency order
  Text<4> job_number;   // only on a production order
  Text<70> unused_78;
  Stamp changed;
  Text<1> kind_letter;

  // The order number of a production or agency order is five digits, and blanks behind them.
  FieldValue po_number() { return order_number.first(5); }
  std::string_view po_number() const { return order_number.view().substr(0, 5); }

  // A production order's estimate is two characters narrower than the others'.
  FieldValue production_estimate() { return estimate.first(9); }

  static const FileDescription& description();
};
static_assert(sizeof(PurchaseOrderRecord) == 159);

using PurchaseOrderFile = RecordFile<PurchaseOrderRecord>;

}  // namespace zemlo
