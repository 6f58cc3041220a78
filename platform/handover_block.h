#pragma once

#include <string>
#include <string_view>

namespace zemlo {

constexpr std::string_view MENU_PROGRAM = "QUENTARO";

// What the menu leaves for a program, and each program for the next.
struct HandoverBlock {
  std::string handover_tag;  // only the menu sets it
  std::string screen_title;
  std::string program_name;
  std::string next_program;  // empty ends the run
  std::string data_path;     // the installation's folder, absolute and ending in "/"

  bool time_billing_installed = false;
  bool prof_reporting_installed = false;
  bool ledger_installed = false;
  bool media_billing_installed = false;
  bool payables_installed = false;

  std::string installation_settings;  // see read_installation_settings
  std::string return_program;

  // Who may change the accounting period; nobody while either is empty.
  std::string privileged_user_code;
  std::string period_change_word_hash;

  bool operator==(const HandoverBlock&) const = default;
};

}  // namespace zemlo
