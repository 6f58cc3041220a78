#include "engine/form_state.h"

#include <algorithm>

namespace zemlo {

FormState::FormState(Workstation& station)
    : workstation(station),
      handover(station.handover),
      settings(read_installation_settings(handover.installation_settings)),
      today(system_date()),
      terminal(station.console, settings.palette),
      files(station.records, handover) {}

std::span<Field> FormState::fields_of_pass() {
  if (entry.entry_mode != MODE_SEARCH || !form.search_first_page_only) return form.fields;
  return {form.fields.begin(), std::ranges::find(form.fields, 1, &Field::page)};
}

}  // namespace zemlo
