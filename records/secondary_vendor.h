#pragma once

#include "records/record_file.h"
#include "records/vendor.h"

namespace zemlo {

// KVVENDOR: the short copy of each vendor that the suite's other modules read.
struct SecondaryVendorRecord {
  Text<4> code;
  Text<25> name;
  VendorAddress address;
  VendorTerms terms;
  Text<5> commission_percent;

  static const FileDescription& description();
};
static_assert(sizeof(SecondaryVendorRecord) == 125);

using SecondaryVendorFile = RecordFile<SecondaryVendorRecord>;

inline SecondaryVendorRecord copy_vendor_to_secondary(const VendorRecord& vendor) {
  return {vendor.code, vendor.name, vendor.address, vendor.terms, vendor.commission_percent};
}

}  // namespace zemlo
