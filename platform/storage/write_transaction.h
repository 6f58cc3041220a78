#pragma once

#include <map>
#include <string>

#include "platform/storage/catalog.h"
#include "platform/storage/database.h"

namespace zemlo {

// Holds the database's write lock from the start. What is not committed is undone at the end of
// the scope, except that the positions which were handed out stay used up. For a caller that only
// reads it takes no lock before the first read, and from then on shows the files as they stood at
// that read.
class WriteTransaction {
 public:
  explicit WriteTransaction(Database& database, RecordAccess access = READ_AND_WRITE);
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;
  ~WriteTransaction();

  void note_insert(const FileName& name, RecordPosition position);
  void commit();

 private:
  void undo_all_but_positions();

  Database& database_;
  std::map<FileName, RecordPosition> highest_positions_;
};

}  // namespace zemlo
