/*
 * Describes the media type file, with the name and not-found text for lookups.
 */
#include "records/media_type.h"

namespace zemlo {

const FileDescription& MediaTypeRecord::description() {
  using Record = MediaTypeRecord;
  // The client leads the key, so the same type code can carry different terms for different
  // clients.
  static const FileDescription file{
      .name = "MBTYPE",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::client_code),
                                       segment_of(&Record::code)}}}},
      .installed = &HandoverBlock::media_billing_installed,
      .name_field = segment_of(&Record::name),
      .not_found_text = "*** Not in media type file ***",
  };
  return file;
}

}  // namespace zemlo
