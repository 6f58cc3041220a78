/*
 * Reads TOML settings into a table and turns a failure into an exception that tells the user which
 * path it concerns. The name itself is looked at before the file is opened, the kind of file after
 * that, and the parse comes last.
 */
#include "suite/shared/settings_file.h"

#include <cerrno>
#include <fstream>

#include "platform/text.h"
#include "suite/shared/path_access.h"

namespace zemlo {

toml::table read_settings_file(const std::filesystem::path& path) {
  std::error_code error;
  // A link that leads nowhere is a settings file that cannot be read, not a missing one.
  const std::filesystem::file_status link = std::filesystem::symlink_status(path, error);
  if (!std::filesystem::exists(link)) {
    if (link.type() == std::filesystem::file_type::not_found) return {};
    throw cannot_use(path, error);
  }
  std::ifstream file(path);
  if (!file) throw cannot_use(path, {errno, std::generic_category()});
  // Opening a directory can succeed on Linux, so an open stream proves nothing yet. Unlike the
  // check above, status follows a link, so one that leads to a regular file passes.
  if (!std::filesystem::is_regular_file(std::filesystem::status(path, error))) {
    throw std::runtime_error(concat(path.string(), " is not a file."));
  }
  try {
    return toml::parse(file, path.string());
  } catch (const toml::parse_error& unreadable) {
    const toml::source_position& where = unreadable.source().begin;
    throw std::runtime_error(concat(path.string(), ", line ", std::to_string(where.line),
                                    ": this is not how a setting is written (at column ",
                                    std::to_string(where.column),
                                    "). Write each one once, as in user = \"ABC\"."));
  }
}

}  // namespace zemlo
