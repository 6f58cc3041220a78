#pragma once

#include "records/record_file.h"

namespace zemlo {

// JOB: the clients' production jobs. Only the quote flag is written here.
struct JobRecord {
  Text<4> client_code;
  Text<4> number;
  Text<47> unused_8;
  Text<50> name;
  Text<96> unused_105;
  Text<6> markup_percent;  // blank: the billing category's applies
  Text<19> unused_207;
  Text<1> status;  // Closed, Inactive, Final billing, Speculative; anything else is open
  Text<63> unused_227;
  Text<1> quote_flag;  // "Y" once a quote has been billed
  Text<1> unused_291;

  static const FileDescription& description();
};
static_assert(sizeof(JobRecord) == 292);

using JobFile = RecordFile<JobRecord>;

}  // namespace zemlo
