/*
 * Describes the vendor class file, keyed by class code. Unlike the vendor file's description, this
 * one also names a handover flag, payables_installed, that tells whether its module is installed.
 */
#include "records/vendor_class.h"

#include "records/not_in_file.h"

namespace zemlo {

const FileDescription& VendorClassRecord::description() {
  using Record = VendorClassRecord;
  static const FileDescription file{
      .name = "APVCLASS",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::code)}}}},
      .installed = &HandoverBlock::payables_installed,
      .name_field = segment_of(&Record::name),
      .not_found_text = NOT_IN_FILE,
  };
  return file;
}

}  // namespace zemlo
