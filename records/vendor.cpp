/*
 * Describes the vendor file for RecordFile: fixed-length records the size of the struct, under one
 * key, the vendor code. The description is built on the first call.
 */
#include "records/vendor.h"

#include "records/not_in_file.h"

namespace zemlo {

const FileDescription& VendorRecord::description() {
  using Record = VendorRecord;
  static const FileDescription file{
      .name = "APVENDOR",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::code)}}}},
      .name_field = segment_of(&Record::name),
      .not_found_text = NOT_IN_FILE,
  };
  return file;
}

}  // namespace zemlo
