#pragma once

#include "records/record_file.h"

namespace zemlo {

// PBRATES: what a client or a job has agreed for a billing category. Only read here.
struct MarkupRateRecord {
  static constexpr int BY_CLIENT = 2;
  static constexpr int BY_JOB = 3;

  Text<1> level;  // "3" a client's rate, "4" a job's rate, "5" a job's default billing status
  Text<4> client_code;
  Text<4> job_number;  // blank at level "3"
  Text<3> unused_9;
  Text<3> billing_category;
  Text<6> markup_percent;
  Text<18> unused_21;
  Text<1> default_billing_status;
  Text<10> unused_40;

  static const FileDescription& description();
};
static_assert(sizeof(MarkupRateRecord) == 50);

using MarkupRateFile = RecordFile<MarkupRateRecord>;

}  // namespace zemlo
