/*
 * Describes the media billing file.
 */
#include "records/media_billing.h"

namespace zemlo {

const FileDescription& MediaBillingRecord::description() {
  using Record = MediaBillingRecord;
  // The key is the client and then the contract field; the installed flag ties the file to the
  // media billing package.
  static const FileDescription file{
      .name = "MBMASTER",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::client_code),
                                       segment_of(&Record::mb_contract)}}}},
      .installed = &HandoverBlock::media_billing_installed,
  };
  return file;
}

}  // namespace zemlo
