#pragma once

#include "records/media_billing.h"
#include "records/record_file.h"

namespace zemlo {

// MBLOG + user code: one user's changes to the media billing records. Only appended to.
struct MediaBillingLogRecord {
  MediaBillingRecord billing;  // first, so that its key segments hold here too
  Text<7> action;              // "ADDED", "DELETED", or "CHANGED" and then "CHG TO"

  static const FileDescription& description();
};
static_assert(sizeof(MediaBillingLogRecord) == 483);

using MediaBillingLogFile = RecordFile<MediaBillingLogRecord>;

}  // namespace zemlo
