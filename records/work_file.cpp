/*
 * Opens a user's work file, or creates it when its index file is not on disk. To create one, the
 * file's entry in the definitions file is read, decoded into record length and keys, compared with
 * the length the program expects, and turned into the header that the create call carries. A
 * failure leaves as a RunTimeError: a bad definition under its own number, a failed open or create
 * under ERROR_WORK_FILE.
 */
#include "records/work_file.h"

#include <optional>
#include <span>

#include "platform/file_exists.h"

namespace zemlo {
namespace {

using KeyList = std::span<const Text<4>>;

// 0 beyond the end of the list, as for a blank entry.
int take_entry(KeyList& list) {
  if (list.empty()) return 0;
  const int value = integer_value(list.front());
  list = list.subspan(1);
  return value;
}

// Positions count from 1 in the definition and from 0 in a Segment: the entries 5 and 4 give
// offset 4, length 4. A blank start reads as 0 and is refused.
std::optional<Segment> take_segment(KeyList& list) {
  if (list.size() < 2) return std::nullopt;
  const int start = take_entry(list);
  const int length = take_entry(list);
  if (start < 1 || length < 0) return std::nullopt;
  return Segment{static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length)};
}

// The list holds a segment count for each key, then that many pairs of start and length, and ends
// at a count of 0 or where the entries run out. So 2, 1, 4, 10, 2, 0 is one key made of bytes 1 to
// 4 and 10 to 11.
std::optional<FileShape> shape_of(const IndexDefinitionRecord& definition) {
  FileShape shape{.record_length =
                      static_cast<std::size_t>(integer_value(definition.record_length))};
  KeyList list = definition.key_list;
  for (int count = take_entry(list); count > 0; count = take_entry(list)) {
    KeyDefinition key{.allows_equal_keys = definition.equal_keys == "Y"};
    for (; count > 0; --count) {
      const std::optional<Segment> segment = take_segment(list);
      if (!segment) return std::nullopt;
      key.segments.push_back(*segment);
    }
    shape.keys.push_back(key);
  }
  return shape;
}

RunTimeError bad_definition(const IndexDefinitionFile& definitions, const std::string& entry_name,
                            std::string_view problem) {
  return {
      ERROR_MISSING_RECORD,
      concat("Your work file cannot be created: the definition ", entry_name, " in ",
             definitions.file_name(), " is ", problem, ". Ask your administrator to restore it."),
      {.file_name = entry_name}};
}

std::string read_creation_header(const DataFile& file) {
  IndexDefinitionFile definitions(file.files());
  definitions.open();
  std::string header = build_index_header(definitions, file.description());
  definitions.close();
  return header;
}

}  // namespace

std::string build_index_header(IndexDefinitionFile& definitions, const FileDescription& work_file) {
  const std::string entry_name = index_entry_name(work_file);
  if (!definitions.get_equal(entry_name)) throw bad_definition(definitions, entry_name, "missing");

  // A file made with records of another length could never be opened again.
  const std::optional<FileShape> shape = shape_of(*definitions);
  const bool fits = shape && shape->record_length == work_file.shape.record_length;
  const std::optional<std::string> header = fits ? write_index_header(*shape) : std::nullopt;
  if (!header) throw bad_definition(definitions, entry_name, "unusable");
  return *header;
}

bool work_file_made(const DataFile& file) {
  const std::string index_path = file.files().handover().data_path + file.file_name() + ".IDX";
  // Any answer but "not found" counts as made, so a file that is there but cannot be reached is
  // opened, not created.
  return file_exists(index_path) != FILE_NOT_FOUND;
}

void open_or_create_work_file(DataFile& file) {
  if (!file.installed()) return;

  const bool missing = !work_file_made(file);
  // This stands outside the try block so that a bad definition keeps its own error number.
  const std::string header = missing ? read_creation_header(file) : "";
  FileCallBlock call{.operation = missing ? OP_CREATE : OP_OPEN, .index_header = header};
  const std::string failure =
      concat("Your work file ", file.file_name(), " cannot be ", missing ? "created." : "opened.");
  try {
    if (file.access(call) == STATUS_SUCCESS) return;
  } catch (const RunTimeError& error) {
    // The reason stays, under the number that tells the clerk whose file it is.
    throw RunTimeError(ERROR_WORK_FILE, concat(failure, " ", error.what()), error.call());
  }
  // Reached when the call returns a failing status instead of throwing.
  throw RunTimeError(ERROR_WORK_FILE, failure, describe_call(call));
}

}  // namespace zemlo
