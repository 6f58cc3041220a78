#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/record_manager.h"
#include "platform/text.h"

namespace zemlo {

// One record that is no longer what it was. An insert has no `before`, a delete no `after`.
struct Change {
  std::string before;
  std::string after;
};

// A copy in memory of an installation's files, read through a connection of its own so that only
// committed writes are seen. A work file goes by its whole name.
class Books {
 public:
  using Images = std::map<RecordPosition, std::string>;

  // Reads every shared file. A work file is known from its first catch_up.
  explicit Books(const std::filesystem::path& folder);

  // Reads the file again and tells what has changed, the inserts in their order. Throws when the
  // record manager finds fault with the file, as it does with a record of the wrong length.
  std::vector<Change> catch_up(const std::string& file_name);

  // Writes behind the programs' backs. A record whose key is taken is left out.
  void insert(const std::string& file_name, std::string image);
  void replace(const std::string& file_name, RecordPosition position, std::string image);

  const std::map<std::string, Images>& files() const { return files_; }

  // Of a shared file.
  template <class Record>
  std::vector<Record> all() const {
    std::vector<Record> records;
    for (const auto& [position, image] : files_.at(std::string(Record::description().name))) {
      records.push_back(record_from<Record>(image));
    }
    return records;
  }

 private:
  // Gives the position of the record concerned, or 0 when the answer is not success.
  RecordPosition access(const std::string& file_name, FileOperation operation, std::string& image,
                        RecordPosition position = 0);

  std::unique_ptr<RecordManager> records_;
  std::map<std::string, FileHandle> handles_;
  std::map<std::string, Images> files_;
};

}  // namespace zemlo
