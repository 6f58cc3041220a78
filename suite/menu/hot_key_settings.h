#pragma once

#include "platform/installation_settings.h"
#include "suite/menu/settings_table.h"

namespace zemlo {

// The section [hot_keys]. Refuses a key that the programs need for something else.
void read_hot_keys(SettingsTable& section, HotKeys& keys);

}  // namespace zemlo
