#pragma once

#include <string_view>

namespace zemlo {

// The zemlo.toml of a new installation.
constexpr std::string_view DEFAULT_SETTINGS =
    R"(# The settings of this ZEMLO installation. Every key is optional, and these are the defaults.

user = "USR"                    # three of A-Z and 0-9; QUENTARO --user takes its place
network = false                 # true when this folder lies on a file share
date_order = "month-first"      # or "day-first"
hint = true                     # the hints on the last row
change_warning = true
billing_control_always = false  # use PBCONTRL even without time billing
return_program = "QUENTARO"     # where a program goes when the clerk leaves it

# The modules of the suite that are installed.
[modules]
time_billing = true
prof_reporting = true
ledger = true
media_billing = true
payables = true

[colors]
heading = "white on blue"
rule = "light-cyan"
window = "black on cyan"
normal = "light-gray on blue"
field = "black on light-gray"
error = "white on red"
message = "yellow on blue"

[hot_keys]
help = "F1"
list_help = "F2"
calculator = "F12"
second_calculator = "F11"

# Nobody may change the accounting period until a table "period_change" gives a "user" and a
# "word_hash": the hash of that user's word in capitals, as `openssl passwd -6` prints it.
)";

}  // namespace zemlo
