#pragma once

#include "engine/date_parts.h"
#include "records/record_file.h"

namespace zemlo {

// APVCLASS: the classes that vendors are grouped in.
struct VendorClassRecord {
  Text<2> code;
  Text<25> name;
  Text<11> invoiced_month_to_date;
  Text<11> invoiced_year_to_date;
  Text<11> invoiced_prior_year;
  Stamp changed;

  static const FileDescription& description();
};
static_assert(sizeof(VendorClassRecord) == 70);

using VendorClassFile = RecordFile<VendorClassRecord>;

}  // namespace zemlo
