#pragma once

#include <string>
#include <string_view>

#include "platform/key.h"
#include "platform/screen.h"

namespace zemlo {

// In the installation's folder. The menu reads it, and hands the settings on to the programs.
constexpr std::string_view SETTINGS_FILE_NAME = "zemlo.toml";

struct Palette {
  Colors screen_colors{WHITE, BLUE};       // the heading
  Color border = LIGHT_CYAN;               // the rule under the heading
  Colors alternate_colors{BLACK, CYAN};    // window frames, list headings, highlights
  Colors normal_colors{LIGHT_GRAY, BLUE};  // captions
  Colors field_colors{BLACK, LIGHT_GRAY};  // field values, the command prompt
  Colors error_colors{WHITE, RED};
  Colors message_colors{YELLOW, BLUE};
};

// Extended keys, all four.
struct HotKeys {
  Key list_help = Key::F2;
  Key popup = Key::F12;
  Key second_popup = Key::F11;
  Key help = Key::F1;
};

enum class DateOrder { DAY_FIRST, MONTH_FIRST };

// The defaults are those of a new installation.
struct InstallationSettings {
  bool network_mode = false;
  std::string user_code = "USR";
  Palette palette;
  DateOrder date_order = DateOrder::MONTH_FIRST;
  bool billing_control_always = false;
  bool change_warning = true;
  HotKeys hot_keys;
  bool hint_off = false;
};

// Three of A-Z and 0-9.
bool is_user_code(std::string_view text);

// The settings travel from program to program as one text that is read by position.
std::string write_installation_settings(const InstallationSettings& settings);

// Nothing is taken from a text that is too short: it gives the defaults.
InstallationSettings read_installation_settings(std::string_view text);

}  // namespace zemlo
