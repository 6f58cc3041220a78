/*
 * Keeps a copy of each file by record position and finds changes by reading a file again and
 * comparing it with the copy before. All calls to the record manager go through access, which
 * keeps one handle per file. Writes go to the files only, so the copy shows them after the next
 * catch_up.
 */
#include "tests/simulator/simulation/books.h"

#include <stdexcept>
#include <utility>

#include "records/catalogue.h"

namespace zemlo {
namespace {

// Deletions come first, then inserts and updates together by position. A position whose image is
// the same in both copies yields nothing.
std::vector<Change> changes_between(const Books::Images& old, const Books::Images& now) {
  std::vector<Change> changes;
  for (const auto& [position, image] : old) {
    if (!now.contains(position)) changes.push_back({.before = image});
  }
  for (const auto& [position, image] : now) {
    const auto known = old.find(position);
    if (known == old.end()) {
      changes.push_back({.after = image});
    } else if (known->second != image) {
      changes.push_back({known->second, image});
    }
  }
  return changes;
}

}  // namespace

Books::Books(const std::filesystem::path& folder) : records_(make_record_manager(folder)) {
  for (const FileDescription* file : all_data_files()) {
    if (!file->per_user) catch_up(std::string(file->name));
  }
}

std::vector<Change> Books::catch_up(const std::string& file_name) {
  std::string image(find_data_file(file_name)->shape.record_length, ' ');
  // Opened once; later calls reuse the handle.
  if (!handles_.contains(file_name)) access(file_name, OP_OPEN, image);

  Images now;
  for (RecordPosition position = access(file_name, OP_GET_FIRST, image); position != 0;
       position = access(file_name, OP_GET_NEXT, image)) {
    now.emplace_hint(now.end(), position, image);
  }
  // On the first call the old copy is empty, so every record is reported as an insert.
  const Images old = std::exchange(files_[file_name], std::move(now));
  return changes_between(old, files_[file_name]);
}

void Books::insert(const std::string& file_name, std::string image) {
  access(file_name, OP_INSERT, image);
}

// Reading the record makes it the current one, which the update then overwrites. The read fills
// its buffer, hence the separate copy that protects the new image. If nothing is at the position,
// nothing is written. The file must already have been opened by catch_up.
void Books::replace(const std::string& file_name, RecordPosition position, std::string image) {
  std::string stored = image;
  if (access(file_name, OP_GET_DIRECT, stored, position) != 0) access(file_name, OP_UPDATE, image);
}

RecordPosition Books::access(const std::string& file_name, FileOperation operation,
                             std::string& image, RecordPosition position) {
  FileHandle& handle = handles_[file_name];
  FileCallBlock call{.operation = operation,
                     .file_name = file_name,
                     .handle = handle,
                     .key_number = INSERTION_ORDER,
                     .record_buffer = image,
                     .record_position = position};
  records_->record_file_call(call);
  if (call.file_error != ERROR_NONE) throw std::runtime_error(file_name + ": " + call.error_reason);
  handle = call.handle;
  // The 0 ends the reading loop in catch_up at the end of the file, and lets insert pass over a
  // duplicate key without an error.
  return call.file_status == STATUS_SUCCESS ? call.record_position : 0;
}

}  // namespace zemlo
