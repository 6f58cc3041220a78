/*
 * Checks an installation folder and builds the block that the menu passes on to the programs. The
 * database is checked first, then the settings file is read in one pass that fills two targets:
 * the program settings, and fields of the block itself. Values set beforehand act as defaults,
 * because a setting that is not in the file leaves its target alone. At the end the program
 * settings are packed into the block, so they must be complete by then.
 */
#include "suite/menu/installation.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "platform/chaining/program_folder.h"
#include "platform/installation_settings.h"
#include "platform/record_manager.h"
#include "platform/text.h"
#include "suite/menu/color_settings.h"
#include "suite/menu/hot_key_settings.h"
#include "suite/menu/settings_table.h"
#include "suite/shared/path_access.h"
#include "suite/shared/settings_file.h"

namespace zemlo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view USER_CODE_RULE = "three of A-Z and 0-9";

// A parser that takes a text as it stands, if it is valid.
auto only_if(bool (*is_valid)(std::string_view)) {
  // The lambda keeps a copy of the function pointer, so it may outlive the call to only_if. An
  // empty result makes SettingsTable::text refuse the setting.
  return [is_valid](const std::string& text) {
    return is_valid(text) ? std::optional(text) : std::nullopt;
  };
}

// "$method$salt$hash". This catches the word itself written in place of its hash.
bool looks_like_hash(std::string_view text) {
  // "$6$ab$xyz" has three dollar signs and passes; "secret" fails at its first letter. More than
  // three are allowed, since a method may add a part of its own.
  return text.starts_with('$') && std::ranges::count(text, '$') >= 3;
}

std::optional<DateOrder> parse_date_order(std::string_view text) {
  if (text == "month-first") return DateOrder::MONTH_FIRST;
  if (text == "day-first") return DateOrder::DAY_FIRST;
  return std::nullopt;
}

void read_program_settings(SettingsTable& top, InstallationSettings& settings) {
  top.text("user", settings.user_code, only_if(is_user_code), USER_CODE_RULE);
  top.flag("network", settings.network_mode);
  top.text("date_order", settings.date_order, parse_date_order, R"("month-first" or "day-first")");
  // The file says "hint" and the settings hold the opposite. Turning the value round before and
  // after the read keeps the default when the setting is missing.
  bool hint = !settings.hint_off;
  top.flag("hint", hint);
  settings.hint_off = !hint;
  top.flag("change_warning", settings.change_warning);
  top.flag("billing_control_always", settings.billing_control_always);
  top.section("colors", [&](SettingsTable& colors) { read_colors(colors, settings.palette); });
  top.section("hot_keys", [&](SettingsTable& keys) { read_hot_keys(keys, settings.hot_keys); });
}

void read_suite_settings(SettingsTable& top, HandoverBlock& block) {
  top.text("return_program", block.return_program, only_if(is_bare_name),
           "the name of a program, without a folder");
  // The flags start as true in open_installation, so a module counts as installed until the file
  // says false.
  top.section("modules", [&](SettingsTable& modules) {
    modules.flag("time_billing", block.time_billing_installed);
    modules.flag("prof_reporting", block.prof_reporting_installed);
    modules.flag("ledger", block.ledger_installed);
    modules.flag("media_billing", block.media_billing_installed);
    modules.flag("payables", block.payables_installed);
  });
  top.section("period_change", [&](SettingsTable& period) {
    period.text("user", block.privileged_user_code, only_if(is_user_code), USER_CODE_RULE);
    period.text("word_hash", block.period_change_word_hash, only_if(looks_like_hash),
                "a hash as `openssl passwd -6` prints it");
  });
}

// Its database is there and can be read; the programs open it. A database that this user may not
// read would be found only by the program started, in the words of a run-time error.
void refuse_other_folder(const fs::path& folder) {
  const fs::path database = folder / DATABASE_NAME;
  std::error_code error;
  const fs::file_status status = fs::status(database, error);
  // A missing database also sets the error, but it is left for the next check, which says that the
  // folder is no installation. Other errors are told as the system gave them.
  if (error && status.type() != fs::file_type::not_found) throw cannot_use(database, error);
  if (!fs::is_regular_file(status)) {
    throw std::runtime_error(concat(folder.string(), " is not an installation: it has no zemlo.db",
                                    " (zemlo-files init makes one)"));
  }
  // AT_EACCESS asks for the effective user, whose rights count when a file is opened; plain
  // access() would ask for the real one.
  if (faccessat(AT_FDCWD, database.c_str(), R_OK, AT_EACCESS) != 0) {
    throw cannot_use(database, std::error_code(errno, std::generic_category()));
  }
}

// Makes the folder absolute and resolves its links. The menu later changes the current directory
// to the help folder, where a relative path such as "books" would lead somewhere else.
fs::path whole_path(const fs::path& folder) {
  std::error_code error;
  fs::path path = fs::canonical(folder, error);
  if (error) throw cannot_use(folder, error);
  return path;
}

}  // namespace

HandoverBlock open_installation(const fs::path& folder,
                                const std::optional<std::string>& user_code) {
  if (user_code && !is_user_code(*user_code)) {
    throw std::runtime_error(concat("the user code must be ", USER_CODE_RULE));
  }
  refuse_other_folder(folder);
  // Joining with "" ends the path in a separator, as in "/srv/books/".
  HandoverBlock block{.handover_tag = std::string(MENU_PROGRAM),
                      .data_path = whole_path(folder) / "",
                      .time_billing_installed = true,
                      .prof_reporting_installed = true,
                      .ledger_installed = true,
                      .media_billing_installed = true,
                      .payables_installed = true,
                      .return_program = std::string(MENU_PROGRAM)};
  InstallationSettings settings;
  SettingsTable::read_all(read_settings_file(folder / SETTINGS_FILE_NAME), [&](SettingsTable& top) {
    read_program_settings(top, settings);
    read_suite_settings(top, block);
  });
  // This must follow the reading of the file, or the user named there would win, and come before
  // the settings are packed.
  if (user_code) settings.user_code = *user_code;
  block.installation_settings = write_installation_settings(settings);
  return block;
}

}  // namespace zemlo
