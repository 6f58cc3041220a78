// Which data files a database holds, and how each is laid out in it.
//
// The table `catalog` keeps each file's creation header. The file NAME is the table `file_NAME`:
//   position  never given twice, so it is also the order of insertion
//   revision  goes up with every update, and so tells a writer that another came first
//   record    the bytes
//   key_N     the segments of key N, joined, under the index `file_NAME_key_N`
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/index_header.h"
#include "platform/record_manager.h"
#include "platform/storage/database.h"

namespace zemlo {

// Letters and digits only, and therefore safe in a path and as the name of a table.
class FileName {
 public:
  // Throws RunTimeError for any other text.
  explicit FileName(std::string_view text);

  const std::string& text() const { return text_; }
  std::string table() const { return "file_" + text_; }

  bool operator<(const FileName& other) const { return text_ < other.text_; }

 private:
  std::string text_;
};

std::string key_column(int key_number);
std::vector<int> used_key_numbers(const FileShape& shape);

// Throws RunTimeError when there is no such file.
FileShape find_file(Database& database, const FileName& name);

// Keeps a file that is already there. Must run inside a transaction.
void add_file(Database& database, const FileName& name, const FileShape& shape);

// No record of the file will be given this position or a lower one from now on.
void retire_positions(Database& database, const FileName& name, RecordPosition highest);

}  // namespace zemlo
