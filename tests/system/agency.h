#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/record_manager.h"
#include "platform/text.h"
#include "tests/support/temporary_folder.h"

namespace zemlo {

// Today's sample installation, made and read with zemlo-files as an administrator would.
class Agency {
 public:
  explicit Agency(bool network_mode = false);

  const std::filesystem::path& path() const { return folder_.path(); }
  std::filesystem::path database() const { return path() / DATABASE_NAME; }

  // These throw when zemlo-files fails. A record is a line of UTF-8.
  std::string dump(const std::string& file) const;
  void load(const std::string& file, std::string_view record) const;

  // In the order they were inserted. `user` is for a work file.
  template <class Record>
  std::vector<Record> stored(std::string_view user = "") const {
    std::vector<Record> records;
    for (const std::string& image : images(concat(Record::description().name, user))) {
      records.push_back(record_from<Record>(image));
    }
    return records;
  }

  // By SQLite's own check of every page and index.
  [[nodiscard]] testing::AssertionResult database_is_sound() const;

 private:
  std::vector<std::string> images(const std::string& file) const;

  TemporaryFolder folder_;
};

}  // namespace zemlo
