/*
 * Describes each user's log of media billing changes.
 */
#include "records/media_billing_log.h"

namespace zemlo {

const FileDescription& MediaBillingLogRecord::description() {
  using Record = MediaBillingLogRecord;
  // The segments are those of MediaBillingRecord and fit because that record comes first in the
  // log record. Equal keys are needed, since one change logs the same billing twice.
  static const FileDescription file{
      .name = "MBLOG",
      .per_user = true,
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&MediaBillingRecord::client_code),
                                       segment_of(&MediaBillingRecord::mb_contract)},
                          .allows_equal_keys = true}}},
      .installed = &HandoverBlock::media_billing_installed,
  };
  return file;
}

}  // namespace zemlo
