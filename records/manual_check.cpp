/*
 * Describes the file of handwritten checks.
 */
#include "records/manual_check.h"

namespace zemlo {

const FileDescription& ManualCheckRecord::description() {
  using Record = ManualCheckRecord;
  // One record holds a whole check with its lines, so vendor and check number are enough to find
  // it.
  static const FileDescription file{
      .name = "APMANUAL",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::vendor_code),
                                       segment_of(&Record::check_number)}}}},
  };
  return file;
}

}  // namespace zemlo
