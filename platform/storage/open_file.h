#pragma once

#include <map>
#include <span>
#include <string_view>

#include "platform/record_manager.h"
#include "platform/storage/read_ahead.h"
#include "platform/storage/record_order.h"
#include "platform/storage/record_writer.h"

namespace zemlo {

// Throws RunTimeError unless the buffer is as long as the file's records.
void require_fitting_buffer(const FileName& name, const FileShape& shape,
                            std::span<const char> buffer);

// What stands behind a handle: a file, and a current record in it.
class OpenFile {
 public:
  OpenFile(Database& database, const FileName& name, const FileShape& shape);

  // Any operation on an open file but closing it. Throws RunTimeError.
  FileStatus perform(FileCallBlock& call);

  void drop_read_ahead() { read_ahead_.drop(); }

  // A file that was opened after the mark goes back to having no current record.
  void mark_place() { marked_place_ = place_; }
  void return_to_mark();

  const FileName& name() const { return name_; }

 private:
  enum class Standing { NOWHERE, ON_RECORD, ON_DELETED_RECORD };

  struct Place {
    Standing standing = Standing::NOWHERE;
    StoredRecord record;
  };

  FileStatus read(FileCallBlock& call);
  bool seek(const FileCallBlock& call);
  FileStatus step(FileCallBlock& call, Direction direction);
  FileStatus deliver(FileCallBlock& call);
  FileStatus write(FileCallBlock& call);
  FileStatus tell_position(FileCallBlock& call);
  RecordOrder& order(int key_number);

  FileName name_;
  FileShape shape_;
  std::map<int, RecordOrder> orders_;
  RecordWriter writer_;
  ReadAhead read_ahead_;
  Place place_;
  Place marked_place_;
};

}  // namespace zemlo
