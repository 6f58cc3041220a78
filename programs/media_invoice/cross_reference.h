#pragma once

#include "records/media_billing.h"
#include "records/payables_cross_reference.h"

namespace zemlo {

// Whether filing `now` over `stored` gives an invoice to a contract record that the client has
// been billed for already.
bool is_conversion(const MediaBillingRecord& stored, const MediaBillingRecord& now);

// Adds the amount to what has been posted under the record's reference and invoice. Call it inside
// a transaction, which keeps another workstation from coming between the read and the write.
FileStatus post_media_cross_reference(PayablesCrossReferenceFile& file,
                                      const MediaBillingRecord& converted, double amount);

}  // namespace zemlo
