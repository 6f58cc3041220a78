#include "suite/files/installed_file.h"

#include <toml++/toml.h>

#include <cerrno>
#include <fstream>

#include "platform/installation_settings.h"
#include "records/catalogue.h"
#include "suite/files/path_access.h"

namespace zemlo {
namespace {

const FileDescription& known_file(const std::string& whole_name) {
  if (const FileDescription* file = find_data_file(whole_name)) return *file;
  throw std::runtime_error("There is no data file named " + whole_name + ".");
}

// The only setting that matters here: on a file share the database must be written as the
// programs write it.
bool lies_on_file_share(const std::filesystem::path& folder) {
  const std::string path = folder / SETTINGS_FILE_NAME;
  if (!lies_at(path)) return false;
  const auto bad_line = [&](const toml::source_region& where, std::string_view problem) {
    return std::runtime_error(
        concat(path, ", line ", std::to_string(where.begin.line), ": ", problem));
  };
  std::ifstream text(path);
  if (!text) throw cannot_use(path, {errno, std::generic_category()});
  try {
    const toml::table settings = toml::parse(text, path);
    const toml::node* network = settings.get("network");
    if (!network) return false;
    if (!network->is_boolean()) throw bad_line(network->source(), "network must be true or false");
    return network->value_or(false);
  } catch (const toml::parse_error& error) {
    throw bad_line(error.source(), error.description());
  }
}

HandoverBlock handover_for(const std::filesystem::path& folder, const std::string& user_code) {
  if (!holds_installation(folder)) {
    throw std::runtime_error(folder.string() + " is no installation.");
  }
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

bool holds_installation(const std::filesystem::path& folder) {
  return lies_at(folder / SETTINGS_FILE_NAME) || lies_at(folder / DATABASE_NAME);
}

InstalledFile::InstalledFile(const std::filesystem::path& folder, const std::string& whole_name,
                             RecordAccess access)
    : description_(known_file(whole_name)),
      handover_(handover_for(folder, whole_name.substr(description_.name.size()))),
      records_(make_record_manager(handover_.data_path, access)),
      access_(*records_, handover_),
      buffer_(description_.shape.record_length, ' '),
      file_(access_, description_, FieldValue(buffer_)) {}

}  // namespace zemlo
