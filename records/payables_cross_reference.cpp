/*
 * Describes the APXREF file: its record length, its one key and the handover flag that tells
 * whether it is installed.
 */
#include "records/payables_cross_reference.h"

namespace zemlo {

const FileDescription& PayablesCrossReferenceRecord::description() {
  using Record = PayablesCrossReferenceRecord;
  // The order of the segments makes the key: vendor before invoice, though the record holds them
  // the other way round.
  static const FileDescription file{
      .name = "APXREF",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::type_letter),
                                       segment_of(&Record::client_code),
                                       segment_of(&Record::mb_reference),
                                       segment_of(&Record::vendor_code),
                                       segment_of(&Record::invoice_number)}}}},
      .installed = &HandoverBlock::payables_installed,
  };
  return file;
}

}  // namespace zemlo
