/*
 * Creates an installation step by step and clears the folder again if a step fails. The settings
 * file comes first: creating it claims the folder, and InstalledFile reads it each time a data
 * file is created or loaded. Shared files are created at once and filled from the sample where it
 * has a text for them. Per-user files are only described, as records that go through the same
 * load_records as the sample's lines.
 */
#include "suite/files/new_installation.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/code_page.h"
#include "platform/installation_settings.h"
#include "records/catalogue.h"
#include "records/index_definition.h"
#include "suite/files/default_settings.h"
#include "suite/files/installed_file.h"
#include "suite/files/record_transfer.h"
#include "suite/shared/path_access.h"

namespace zemlo {
namespace {

namespace fs = std::filesystem;
using fs::perms;

constexpr perms FILE_ACCESS =
    perms::owner_read | perms::owner_write | perms::group_read | perms::group_write;

// What one clerk's program creates later belongs to the folder's group as well.
constexpr perms FOLDER_ACCESS = perms::owner_all | perms::group_all | perms::set_gid;

void refuse_occupied_folder(const fs::path& folder) {
  if (holds_installation(folder)) {
    throw std::runtime_error(folder.string() + " already holds an installation.");
  }
  // Its access rights are about to change, which must not reach anybody's other files.
  if (lies_at(folder) && !(fs::is_directory(folder) && fs::is_empty(folder))) {
    throw std::runtime_error(folder.string() + " exists and is not an empty folder.");
  }
}

// Of two runs at once only one gets past this, so neither clears away the other's work.
void claim_folder(const fs::path& folder) {
  const fs::path path = folder / SETTINGS_FILE_NAME;
  // The "x" makes fopen fail when the file exists, so the test and the creation are one step that
  // no other run can come between.
  std::FILE* file = std::fopen(path.c_str(), "wx");
  if (!file) throw cannot_use(path, {errno, std::generic_category()}, Wanted::CHANGE);
  std::fclose(file);
}

void write_settings(const fs::path& folder, const Sample* sample) {
  const fs::path path = folder / SETTINGS_FILE_NAME;
  std::ofstream file(path);
  // The defaults end inside the [hot_keys] table, so the sample's text must open a table of its
  // own before its first key.
  file << DEFAULT_SETTINGS << (sample ? sample->read("period_change.toml") : "");
  // Flushing here makes a full disk show as an error; the destructor would swallow it.
  if (!file.flush()) throw std::runtime_error(path.string() + " cannot be written.");
}

void create_shared_file(const fs::path& folder, const FileDescription& description) {
  InstalledFile file(folder, std::string(description.name), READ_AND_WRITE);
  const std::string header = write_index_header(description.shape).value();
  FileCallBlock call{.operation = OP_CREATE, .index_header = header};
  if (file->access(call) != STATUS_SUCCESS) {
    throw std::runtime_error(file->file_name() + " cannot be created.");
  }
}

// Flattens the keys into one list of numbers: for each key its count of segments, then the start,
// counted from 1, and the width of each segment. A key with segments at offset 0, width 6, and
// offset 10, width 3, gives 2, 1, 6, 11, 3. The at() throws when the list has no room left.
IndexDefinitionRecord definition_of(const FileDescription& work_file) {
  IndexDefinitionRecord definition;
  definition.entry_name = index_entry_name(work_file);
  definition.record_length.store_right(std::to_string(work_file.shape.record_length));
  definition.equal_keys = work_file.shape.keys.front().allows_equal_keys ? "Y" : "N";

  std::size_t next_entry = 0;
  const auto add_entry = [&](std::size_t number) {
    definition.key_list.at(next_entry++).store_right(std::to_string(number));
  };
  for (const KeyDefinition& key : work_file.shape.keys) {
    add_entry(key.segments.size());
    for (const Segment& segment : key.segments) {
      add_entry(segment.offset + 1);
      add_entry(segment.width);
    }
  }
  return definition;
}

void load_text(const fs::path& folder, const FileDescription& file, const std::string& text) {
  std::istringstream lines(text);
  load_records(folder, std::string(file.name), lines, ADD_ONLY);
}

void create_data_files(const fs::path& folder, const Sample* sample) {
  std::string definitions;
  for (const FileDescription* file : all_data_files()) {
    if (file->per_user) {
      // load_records expects lines of UTF-8, so the record image is converted here and converted
      // back there.
      definitions += to_utf8(image_of(definition_of(*file))) + '\n';
      continue;
    }
    create_shared_file(folder, *file);
    const std::string sample_name = concat(file->name, ".txt");
    if (sample && fs::exists(sample->folder / sample_name)) {
      load_text(folder, *file, sample->read(sample_name));
    }
  }
  // This waits until the loop has ended because load_records opens a shared file and does not
  // create it.
  load_text(folder, IndexDefinitionRecord::description(), definitions);
}

}  // namespace

void create_installation(const fs::path& folder, const Sample* sample) {
  refuse_occupied_folder(folder);
  const bool made_folder = fs::create_directories(folder);
  const perms earlier_access = fs::status(folder).permissions();
  // The claim stands outside the try block: when another run holds the folder, the cleanup below
  // must not delete that run's files.
  claim_folder(folder);
  try {
    fs::permissions(folder, FOLDER_ACCESS);
    write_settings(folder, sample);
    create_data_files(folder, sample);
    // Comes last so that it also reaches the files that creating and loading have made.
    for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry, FILE_ACCESS);
  } catch (...) {
    std::error_code ignored;  // the first failure is the one to report
    // The calls that take `ignored` do not throw, so one entry that cannot be removed does not
    // hide the first failure.
    for (const auto& entry : fs::directory_iterator(folder, ignored)) fs::remove(entry, ignored);
    fs::permissions(folder, earlier_access, ignored);
    if (made_folder) fs::remove(folder, ignored);
    throw;
  }
}

}  // namespace zemlo
