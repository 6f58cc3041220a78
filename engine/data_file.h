#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/file_access.h"
#include "engine/file_description.h"

namespace zemlo {

// One opening of a data file: the access routine that all files share, a record buffer and a
// current record. To look around in a file without disturbing those, open it a second time.
class DataFile {
 public:
  DataFile(FileAccess& files, const FileDescription& description, FieldValue record_buffer);
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  // The caller gives the operation and what goes with it; the rest of the block is filled in here.
  FileStatus access(FileCallBlock& call);
  FileStatus access(FileOperation operation);

  // Throws RunTimeError when the file is not available.
  void open();
  // Does nothing to a file that is not open.
  void close();

  // The key that reads and steps go by from now on; 0 at first.
  void use_key(int key_number) { key_number_ = key_number; }

  // Stores one value into each leading segment of the key and reads. Segments without a value are
  // taken from the buffer as it stands.
  template <class... Values>
  bool get_equal(const Values&... key) {
    return read_by_key(OP_GET_EQUAL, {std::string_view(key)...});
  }
  template <class... Values>
  bool get_greater_or_equal(const Values&... key) {
    return read_by_key(OP_GET_GREATER_OR_EQUAL, {std::string_view(key)...});
  }
  bool get_first() { return access(OP_GET_FIRST) == STATUS_SUCCESS; }
  bool get_next() { return access(OP_GET_NEXT) == STATUS_SUCCESS; }
  bool get_direct(RecordPosition position);

  [[nodiscard]] FileStatus insert() { return access(OP_INSERT); }
  [[nodiscard]] FileStatus update() { return access(OP_UPDATE); }
  [[nodiscard]] FileStatus remove() { return access(OP_DELETE); }

  // Of the record last read, inserted or updated. Rolling a write back does not undo this.
  RecordPosition record_position() const { return record_position_; }

  // That record's bytes as the file held them then, whatever the buffer has become since.
  std::string_view stored_image() const { return stored_image_; }

  FieldValue record_buffer() const { return record_buffer_; }
  const FileDescription& description() const { return description_; }
  // With the user code, for a work file.
  const std::string& file_name() const { return file_name_; }
  bool installed() const { return installed_; }
  FileAccess& files() const { return files_; }

 private:
  bool read_by_key(FileOperation operation, std::initializer_list<std::string_view> key);
  FieldValue window(Segment segment) const;

  FileAccess& files_;
  const FileDescription& description_;
  FieldValue record_buffer_;
  std::string file_name_;
  bool installed_;
  FileHandle handle_ = NO_FILE;
  int key_number_ = 0;
  RecordPosition record_position_ = 0;
  std::string stored_image_;
};

// Opens the files in the order given.
template <class... Files>
void open_files(Files&... files) {
  (files.open(), ...);
}

}  // namespace zemlo
