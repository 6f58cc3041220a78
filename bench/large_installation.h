// An installation with a million invoices in APMASTER and a million accounts in GLACCTNN.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/record_manager.h"

namespace zemlo {

constexpr int LARGE_FILE_RECORDS = 1'000'000;

// Made when it is first asked for, and removed when the run ends. It holds the invoices from 0 up
// to LARGE_FILE_RECORDS; a benchmark that adds others takes them out again.
const std::filesystem::path& large_installation();

// Blank but for a reference and its key, which rises with `invoice`: a thousand invoices to each
// vendor. A file in key order is the one that bare SQLite scans fastest, so no cost of ours hides
// behind the disk.
std::string master_record(int invoice);
std::string master_key(int invoice);

// APMASTER, open in a record manager of its own.
class MasterFile {
 public:
  explicit MasterFile(const std::filesystem::path& folder);

  // Uses a new call block each time, as a program does. Throws on a file error.
  bool perform(FileOperation operation);

  RecordManager& records() { return *records_; }

  std::string buffer;

 private:
  std::unique_ptr<RecordManager> records_;
  FileHandle handle_ = NO_FILE;
};

}  // namespace zemlo
