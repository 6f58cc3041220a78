#pragma once

#include "records/record_file.h"

namespace zemlo {

// BILLCAT: the kinds of production work, and where each is booked. Only read here.
struct BillingCategoryRecord {
  Text<3> code;
  Text<25> name;
  Text<3> unused_28;
  Text<3> net_reporting_category;
  Text<3> cancelled_net_reporting_category;
  Text<7> net_account;
  Text<41> unused_44;
  Text<6> markup_percent;
  Text<3> markup_reporting_category;
  Text<7> markup_account;

  static const FileDescription& description();
};
static_assert(sizeof(BillingCategoryRecord) == 101);

using BillingCategoryFile = RecordFile<BillingCategoryRecord>;

}  // namespace zemlo
