/*
 * Carries out the operations of a call block on one file and keeps the current record in place_
 * between calls. perform checks the buffer, then sends searches to the RecordOrder of the key
 * asked for, steps through the read-ahead, and writes to the RecordWriter. Searches, steps,
 * inserts and updates that succeed end in deliver, which copies the current record and its
 * position into the call. A search, step or write that answers with another status leaves the
 * current record as it was.
 */
#include "platform/storage/open_file.h"

#include <algorithm>

#include "platform/storage/failures.h"
#include "platform/storage/keys.h"
#include "platform/text.h"

namespace zemlo {
namespace {

std::string_view buffer_of(const FileCallBlock& call) {
  return {call.record_buffer.data(), call.record_buffer.size()};
}

}  // namespace

void require_fitting_buffer(const FileName& name, const FileShape& shape,
                            std::span<const char> buffer) {
  if (buffer.size() == shape.record_length) return;
  throw bad_call(concat("The file ", name.text(), " has records of ",
                        std::to_string(shape.record_length), " bytes, but this program expects ",
                        std::to_string(buffer.size()), "."));
}

OpenFile::OpenFile(Database& database, const FileName& name, const FileShape& shape)
    : name_(name), shape_(shape), writer_(database, name, shape) {
  // The map never moves its elements, which matters because ReadAhead recognises an order by its
  // address.
  orders_.try_emplace(INSERTION_ORDER, database, name, shape, INSERTION_ORDER);
  for (const int number : used_key_numbers(shape)) {
    orders_.try_emplace(number, database, name, shape, number);
  }
}

FileStatus OpenFile::perform(FileCallBlock& call) {
  // This must come first: deliver copies a whole record into the buffer, and the key functions cut
  // segments out of it by offset.
  require_fitting_buffer(name_, shape_, call.record_buffer);
  switch (call.operation) {
    case OP_GET_NEXT: return step(call, Direction::FORWARD);
    case OP_GET_PREVIOUS: return step(call, Direction::BACKWARD);
    case OP_INSERT:
    case OP_UPDATE:
    case OP_DELETE: return write(call);
    case OP_GET_POSITION: return tell_position(call);
    case OP_PREPARE_SEARCH:
      // The prefix stays in the call block, where seek prefers it to the full key in the buffer
      // unless it is empty.
      call.key_prefix = filled_key_prefix(order(call.key_number).key(), buffer_of(call));
      return STATUS_SUCCESS;
    case OP_CURRENT_KEY:
      // This key comes from the caller's buffer, whereas tell_position takes it from the current
      // record.
      call.key_text = key_of(order(call.key_number).key(), buffer_of(call));
      return STATUS_SUCCESS;
    default: return read(call);
  }
}

void OpenFile::return_to_mark() {
  place_ = marked_place_;
  // The batch was read onwards from the place that is being left, so it does not fit the marked
  // one.
  read_ahead_.drop();
}

FileStatus OpenFile::read(FileCallBlock& call) {
  read_ahead_.drop();
  if (seek(call)) return deliver(call);
  const bool one_record_wanted = call.operation == OP_GET_EQUAL || call.operation == OP_GET_DIRECT;
  return one_record_wanted ? STATUS_NOT_FOUND : STATUS_END_OF_FILE;
}

bool OpenFile::seek(const FileCallBlock& call) {
  RecordOrder& by_key = order(call.key_number);
  StoredRecord& found = place_.record;
  switch (call.operation) {
    case OP_GET_EQUAL: return by_key.read_equal(key_of(by_key.key(), buffer_of(call)), found);
    case OP_GET_GREATER_OR_EQUAL:
      // A prefix sorts before the longer keys that it begins, so "AB" leads to the first key that
      // starts with "AB", or else to the next higher one.
      if (!call.key_prefix.empty()) return by_key.read_at_least(call.key_prefix, found);
      return by_key.read_at_least(key_of(by_key.key(), buffer_of(call)), found);
    case OP_GET_FIRST: return by_key.read_end(Direction::FORWARD, found);
    case OP_GET_LAST: return by_key.read_end(Direction::BACKWARD, found);
    case OP_GET_DIRECT: return by_key.read_at(call.record_position, found);
    default: throw bad_call(concat("There is no operation ", std::to_string(call.operation), "."));
  }
}

FileStatus OpenFile::step(FileCallBlock& call, Direction direction) {
  RecordOrder& by_key = order(call.key_number);
  // A deleted record will do as a starting point, since its key and position are still in
  // place_.record.
  if (place_.standing == Standing::NOWHERE) return STATUS_NO_CURRENT_RECORD;
  return read_ahead_.step(by_key, direction, place_.record) ? deliver(call) : STATUS_END_OF_FILE;
}

FileStatus OpenFile::deliver(FileCallBlock& call) {
  place_.standing = Standing::ON_RECORD;
  std::copy(place_.record.bytes.begin(), place_.record.bytes.end(), call.record_buffer.begin());
  call.record_position = place_.record.position;
  return STATUS_SUCCESS;
}

FileStatus OpenFile::write(FileCallBlock& call) {
  if (call.operation != OP_INSERT && place_.standing != Standing::ON_RECORD) {
    return STATUS_NO_CURRENT_RECORD;
  }
  if (call.operation == OP_DELETE) {
    const FileStatus status = writer_.remove(place_.record);
    // The record itself is kept so that steps can go on from it, while another update or delete is
    // refused.
    if (status == STATUS_SUCCESS) place_.standing = Standing::ON_DELETED_RECORD;
    return status;
  }
  const FileStatus status = call.operation == OP_INSERT
                                ? writer_.insert(buffer_of(call), place_.record)
                                : writer_.update(buffer_of(call), place_.record);
  // After an insert this makes the new record the current one and tells the caller its position.
  return status == STATUS_SUCCESS ? deliver(call) : status;
}

FileStatus OpenFile::tell_position(FileCallBlock& call) {
  if (place_.standing != Standing::ON_RECORD) return STATUS_NO_CURRENT_RECORD;
  // The key number in the call decides which key is told, whichever order the record was read in.
  call.key_text = key_of(order(call.key_number).key(), place_.record.bytes);
  call.record_position = place_.record.position;
  return STATUS_SUCCESS;
}

RecordOrder& OpenFile::order(int key_number) {
  const auto found = orders_.find(key_number);
  if (found != orders_.end()) return found->second;
  throw bad_call(
      concat("The file ", name_.text(), " has no key ", std::to_string(key_number), "."));
}

}  // namespace zemlo
