#pragma once

#include "platform/installation_settings.h"
#include "suite/menu/settings_table.h"

namespace zemlo {

// The section [colors].
void read_colors(SettingsTable& section, Palette& palette);

}  // namespace zemlo
