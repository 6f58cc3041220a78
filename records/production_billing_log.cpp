/*
 * Describes the per-user PBLOG file, whose key lies inside the billing record that each entry
 * wraps.
 */
#include "records/production_billing_log.h"

namespace zemlo {
namespace {

Segment job_and_serial_number() {
  using Billing = ProductionBillingRecord;
  Segment segment = segment_of(&Billing::client_code, &Billing::serial_number);
  // The segment was measured from the start of the billing record; the action letter before it
  // shifts it by 1. Its width stays 4 + 4 + 3 + 1 + 5 = 17.
  segment.offset += segment_of(&ProductionBillingLogRecord::billing).offset;
  return segment;
}

void blank_flag(FieldValue record) {
  const Segment flag = segment_of(&ProductionBillingLogRecord::flag);
  record.part(flag.offset, flag.width).clear();
}

}  // namespace

const FileDescription& ProductionBillingLogRecord::description() {
  using Record = ProductionBillingLogRecord;
  static const FileDescription file{
      .name = "PBLOG",
      .per_user = true,
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {job_and_serial_number()}, .allows_equal_keys = true}}},
      .installed = &HandoverBlock::time_billing_installed,
      .before_call = blank_flag,
  };
  return file;
}

}  // namespace zemlo
