#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/catalog.h"
#include "platform/storage/database.h"
#include "platform/storage/stored_record.h"

namespace zemlo {

// The writes to one file, each a single statement. A stored record that is passed in is brought
// up to date when the write succeeds, and is left alone otherwise.
class RecordWriter {
 public:
  RecordWriter(Database& database, const FileName& name, const FileShape& shape);

  FileStatus insert(std::string_view bytes, StoredRecord& inserted);

  // Both answer STATUS_CONFLICT unless the file still holds that revision of the record.
  FileStatus update(std::string_view bytes, StoredRecord& record);
  FileStatus remove(const StoredRecord& record);

 private:
  void bind_record(Query& query, std::string_view bytes);
  FileStatus write_if_unchanged(Query& query, const StoredRecord& record);

  struct BoundKey {
    KeyDefinition definition;
    std::string value;
  };

  Database& database_;
  std::vector<BoundKey> keys_;
  Statement insert_;
  Statement update_;
  Statement remove_;
};

}  // namespace zemlo
