/*
 * Describes the accounts payable control file, whose records are found by their one-character key.
 */
#include "records/accounting_constants.h"

namespace zemlo {

const FileDescription& AccountingConstantsRecord::description() {
  using Record = AccountingConstantsRecord;
  static const FileDescription file{
      .name = "APACCTCN",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::key)}}}},
  };
  return file;
}

}  // namespace zemlo
