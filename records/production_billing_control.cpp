/*
 * Describes the PBCONTRL file, and works out whether it is kept from a handover flag and an
 * installation setting.
 */
#include "records/production_billing_control.h"

#include "platform/installation_settings.h"

namespace zemlo {
namespace {

bool control_is_kept(const HandoverBlock& handover) {
  // The settings are read only when time billing is not installed, since either condition is
  // enough.
  return handover.time_billing_installed ||
         read_installation_settings(handover.installation_settings).billing_control_always;
}

}  // namespace

const FileDescription& ProductionBillingControlRecord::description() {
  using Record = ProductionBillingControlRecord;
  static const FileDescription file{
      .name = "PBCONTRL",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::key)}}}},
      .installed = control_is_kept,
  };
  return file;
}

}  // namespace zemlo
