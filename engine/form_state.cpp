/*
 * Sets up the state that the engine and a program share. Initializers read earlier members, so the
 * class must go on declaring workstation, handover and settings ahead of those that use them.
 */
#include "engine/form_state.h"

namespace zemlo {

FormState::FormState(Workstation& station)
    : workstation(station),
      handover(station.handover),
      settings(read_installation_settings(handover.installation_settings)),
      today(system_date()),
      terminal(station.console, settings.palette),
      files(station.records, handover) {}

std::span<Field> FormState::fields_of_pass() {
  // Without end_search_fields a search walks all fields too.
  if (entry.entry_mode != MODE_SEARCH || !form.search_field_count) return form.fields;
  return std::span(form.fields).first(*form.search_field_count);
}

}  // namespace zemlo
