// A small data file for the record manager's tests, driven through the call block.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/index_header.h"
#include "platform/record_manager.h"
#include "tests/support/temporary_folder.h"

namespace zemlo {

// Eight bytes: a unique code of four (key 0), then a value of four.
FileShape coded_shape();

// `number` in four digits.
std::string code(int number);

class TestFile {
 public:
  explicit TestFile(RecordManager& records, bool network_mode = false,
                    const FileShape& shape = coded_shape());
  TestFile(const TestFile&) = delete;
  TestFile& operator=(const TestFile&) = delete;

  FileStatus operator()(FileOperation operation);
  // Puts the text into the buffer first.
  FileStatus operator()(FileOperation operation, std::string_view text);

  // Inserts the codes from 0 up to `count` in one transaction.
  void fill(int count);
  std::vector<std::string> all_records();

  std::string buffer;
  FileCallBlock call;

 private:
  RecordManager& records_;
  std::string header_;
};

// An installation whose one file has been created and is open.
class StorageTest : public testing::Test {
 protected:
  StorageTest() { EXPECT_EQ(file(OP_CREATE), STATUS_SUCCESS) << file.call.error_reason; }

  std::filesystem::path database_path() const { return folder.path() / DATABASE_NAME; }

  TemporaryFolder folder;
  std::unique_ptr<RecordManager> records = make_record_manager(folder.path());
  TestFile file{*records};
};

// Another workstation, which has a record manager of its own.
struct Colleague {
  explicit Colleague(const std::filesystem::path& folder, bool network_mode = false)
      : records(make_record_manager(folder)), file(*records, network_mode) {}

  std::unique_ptr<RecordManager> records;
  TestFile file;
};

}  // namespace zemlo
