#pragma once

#include "records/production_billing.h"
#include "records/record_file.h"

namespace zemlo {

// PBLOG + user code: one user's changes to the production billing records. Only appended to.
struct ProductionBillingLogRecord {
  Text<1> action;  // Added, Deleted, or changed From and To
  ProductionBillingRecord billing;
  Text<1> flag;  // always written blank

  static const FileDescription& description();
};
static_assert(sizeof(ProductionBillingLogRecord) == 187);

using ProductionBillingLogFile = RecordFile<ProductionBillingLogRecord>;

}  // namespace zemlo
