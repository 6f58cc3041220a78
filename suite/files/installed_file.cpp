/*
 * Puts together what a DataFile needs to work on an installation given only a folder and a file
 * name. The constructor looks up the description, builds a handover block from the settings, and
 * sets up the record manager, the access and a blank buffer on top of them. Its body then makes
 * the checks that depend on whether the caller reads or writes.
 */
#include "suite/files/installed_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/installation_settings.h"
#include "records/catalogue.h"
#include "records/work_file.h"
#include "suite/shared/path_access.h"
#include "suite/shared/settings_file.h"

namespace zemlo {
namespace {

const FileDescription& known_file(const std::string& whole_name) {
  if (const FileDescription* file = find_data_file(whole_name)) return *file;
  throw std::runtime_error("There is no data file named " + whole_name + ".");
}

// The only setting that matters here: on a file share the database must be written as the
// programs write it.
bool lies_on_file_share(const std::filesystem::path& folder) {
  const toml::table settings = read_settings_file(folder / SETTINGS_FILE_NAME);
  const toml::node* network = settings.get("network");
  // A missing key means false, as in the default settings, while a value of another type, such as
  // "yes" in quotes, is an error and not a silent false.
  if (!network) return false;
  if (!network->is_boolean()) {
    throw std::runtime_error(concat(*network->source().path, ", line ",
                                    std::to_string(network->source().begin.line),
                                    ": network must be true or false"));
  }
  return network->value_or(false);
}

// The database would refuse the first write in words that name no file.
void refuse_unwritable_database(const std::filesystem::path& folder) {
  const std::filesystem::path database = folder / DATABASE_NAME;
  if (!lies_at(database)) return;  // a new installation's is still to be made
  // AT_EACCESS tests the effective user and group, the ones that count when the database is
  // opened.
  if (faccessat(AT_FDCWD, database.c_str(), W_OK, AT_EACCESS) != 0) {
    throw cannot_use(database, {errno, std::generic_category()}, Wanted::CHANGE);
  }
}

HandoverBlock handover_for(const std::filesystem::path& folder, const std::string& user_code) {
  if (!holds_installation(folder)) {
    throw std::runtime_error(folder.string() + " is no installation.");
  }
  // Appending "" ends the path in a separator, so /srv/agency becomes /srv/agency/. Every module
  // counts as installed here, whatever the settings say.
  return {.data_path = std::filesystem::absolute(folder) / "",
          .time_billing_installed = true,
          .prof_reporting_installed = true,
          .ledger_installed = true,
          .media_billing_installed = true,
          .payables_installed = true,
          .installation_settings = write_installation_settings(
              {.network_mode = lies_on_file_share(folder), .user_code = user_code})};
}

}  // namespace

// Either file is enough. While an installation is being made the settings come first, and
// InstalledFile must already accept the folder then.
bool holds_installation(const std::filesystem::path& folder) {
  return lies_at(folder / SETTINGS_FILE_NAME) || lies_at(folder / DATABASE_NAME);
}

// Members are initialised in the order the class declares them, and each one here uses earlier
// ones, so the declarations must keep that order. What follows the description's name is the user
// code: APINVABC with the name APINV gives ABC, and a shared file gives an empty code.
InstalledFile::InstalledFile(const std::filesystem::path& folder, const std::string& whole_name,
                             RecordAccess access)
    : description_(known_file(whole_name)),
      handover_(handover_for(folder, whole_name.substr(description_.name.size()))),
      records_(make_record_manager(handover_.data_path, access)),
      access_(*records_, handover_),
      buffer_(description_.shape.record_length, ' '),
      file_(access_, description_, FieldValue(buffer_)) {
  if (access == READ_AND_WRITE) refuse_unwritable_database(folder);
  // Only reading insists that the user's file exists, since load_records makes a missing one.
  if (access == READ_ONLY && description_.per_user && !work_file_made(file_)) {
    const std::string user_code = whole_name.substr(description_.name.size());
    throw std::runtime_error(
        concat("User ", user_code, " has not entered any records in ", whole_name, " yet."));
  }
}

}  // namespace zemlo
