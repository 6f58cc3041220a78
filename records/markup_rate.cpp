/*
 * Describes the markup rate file, which can be read by client or by job as well as by its first
 * key.
 */
#include "records/markup_rate.h"

namespace zemlo {

const FileDescription& MarkupRateRecord::description() {
  using Record = MarkupRateRecord;
  // Keys are known by position, counted from 0. The empty second entry holds place 1, so that
  // BY_CLIENT stays 2 and BY_JOB stays 3. The client key leaves out the job number and must admit
  // equals: two jobs of one client may have a rate for the same category.
  static const FileDescription file{
      .name = "PBRATES",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::level, &Record::billing_category)}},
                         {},
                         {.segments = {segment_of(&Record::level), segment_of(&Record::client_code),
                                       segment_of(&Record::billing_category)},
                          .allows_equal_keys = true},
                         {.segments = {segment_of(&Record::level), segment_of(&Record::client_code),
                                       segment_of(&Record::job_number),
                                       segment_of(&Record::billing_category)}}}},
  };
  return file;
}

}  // namespace zemlo
