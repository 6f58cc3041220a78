/*
 * Describes the billing category file, found by category code, with the name to show for a code
 * and the text for an unknown one.
 */
#include "records/billing_category.h"

namespace zemlo {

const FileDescription& BillingCategoryRecord::description() {
  using Record = BillingCategoryRecord;
  static const FileDescription file{
      .name = "BILLCAT",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::code)}}}},
      .name_field = segment_of(&Record::name),
      .not_found_text = "** Not a billing category",
  };
  return file;
}

}  // namespace zemlo
