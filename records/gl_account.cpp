/*
 * Describes the chart of accounts, found by account number.
 */
#include "records/gl_account.h"

#include "records/not_in_file.h"

namespace zemlo {

const FileDescription& GlAccountRecord::description() {
  using Record = GlAccountRecord;
  // `installed` points to a member of the handover block, not to a value, so this constant can be
  // built before the flag is known.
  static const FileDescription file{
      .name = "GLACCTNN",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::number)}}}},
      .installed = &HandoverBlock::ledger_installed,
      .name_field = segment_of(&Record::name),
      .not_found_text = NOT_IN_FILE,
  };
  return file;
}

}  // namespace zemlo
