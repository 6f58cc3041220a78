/*
 * Describes the job file, with the name and the not-found text used in lookups.
 */
#include "records/job.h"

namespace zemlo {

const FileDescription& JobRecord::description() {
  using Record = JobRecord;
  // Job numbers count within a client, so a lookup needs both codes, the client's first.
  static const FileDescription file{
      .name = "JOB",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::client_code),
                                       segment_of(&Record::number)}}}},
      .name_field = segment_of(&Record::name),
      .not_found_text = "*** Not in Job file ***",
  };
  return file;
}

}  // namespace zemlo
