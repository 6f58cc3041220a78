/*
 * Wraps the shared access routine so that each opening of a file keeps its own handle, key number
 * and current record between calls. The short forms build a call block and end in
 * access(FileCallBlock&), which fills in the rest, makes the call and, on success, notes the
 * position and image of a record made current. A file that counts as not installed leaves this
 * path at once and reports success, so open() passes for it too.
 */
#include "engine/data_file.h"

namespace zemlo {
namespace {

// OP_DELETE is not among these, so after a delete the position and image are still the ones noted
// before it.
bool makes_record_current(FileOperation operation) {
  switch (operation) {
    case OP_INSERT:
    case OP_UPDATE:
    case OP_GET_EQUAL:
    case OP_GET_NEXT:
    case OP_GET_PREVIOUS:
    case OP_GET_GREATER_OR_EQUAL:
    case OP_GET_FIRST:
    case OP_GET_LAST:
    case OP_GET_DIRECT: return true;
    default: return false;
  }
}

}  // namespace

DataFile::DataFile(FileAccess& files, const FileDescription& description, FieldValue record_buffer)
    : files_(files),
      description_(description),
      record_buffer_(record_buffer),
      file_name_(concat(description.name, description.per_user ? files.user_code() : "")),
      installed_(!description.installed || description.installed(files.handover())) {}

FileStatus DataFile::access(FileCallBlock& call) {
  if (!installed_) {
    if (description_.when_not_installed) description_.when_not_installed(record_buffer_);
    return call.file_status = STATUS_SUCCESS;
  }
  if (description_.before_call) description_.before_call(record_buffer_);

  call.file_name = file_name_;
  call.handle = handle_;
  call.key_number = key_number_;
  call.record_buffer = record_buffer_.bytes();
  const FileStatus status = files_.access_data_file(call);
  // An open hands its handle back in the block; keeping it here lets the next call pass it on.
  handle_ = call.handle;

  if (status == STATUS_SUCCESS && makes_record_current(call.operation)) {
    record_position_ = call.record_position;
    stored_image_ = record_buffer_.view();
  }
  // Any failure of a get-equal counts as a miss here, not just an absent key.
  const bool missed = status != STATUS_SUCCESS && call.operation == OP_GET_EQUAL;
  if (missed && !description_.not_found_text.empty()) {
    window(description_.name_field).store(description_.not_found_text);
  }
  return status;
}

FileStatus DataFile::access(FileOperation operation) {
  FileCallBlock call{.operation = operation};
  return access(call);
}

void DataFile::open() {
  FileCallBlock call{.operation = OP_OPEN};
  if (access(call) == STATUS_SUCCESS) return;
  throw RunTimeError(ERROR_FILE_NOT_FOUND, "The file " + file_name_ + " is not available.",
                     describe_call(call));
}

void DataFile::close() {
  if (handle_ != NO_FILE) access(OP_CLOSE);
  handle_ = NO_FILE;
}

bool DataFile::get_direct(RecordPosition position) {
  FileCallBlock call{.operation = OP_GET_DIRECT, .record_position = position};
  return access(call) == STATUS_SUCCESS;
}

bool DataFile::read_by_key(FileOperation operation, std::initializer_list<std::string_view> key) {
  // at() throws std::out_of_range for a key number the file lacks and, below, for more values than
  // the key has segments.
  const std::vector<Segment>& segments = description_.shape.keys.at(key_number_).segments;
  std::size_t index = 0;
  for (const std::string_view value : key) window(segments.at(index++)).store(value);
  return access(operation) == STATUS_SUCCESS;
}

FieldValue DataFile::window(Segment segment) const {
  return record_buffer_.part(segment.offset, segment.width);
}

}  // namespace zemlo
