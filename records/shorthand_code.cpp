/*
 * Describes the PBSHAND file, keyed by the two-character code, with the text serving as its name
 * field.
 */
#include "records/shorthand_code.h"

namespace zemlo {

const FileDescription& ShorthandCodeRecord::description() {
  using Record = ShorthandCodeRecord;
  static const FileDescription file{
      .name = "PBSHAND",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::code)}}}},
      .name_field = segment_of(&Record::text),
  };
  return file;
}

}  // namespace zemlo
