#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/record_manager.h"
#include "platform/storage/open_file.h"
#include "platform/storage/write_transaction.h"

namespace zemlo {

// Keeps all the data files of an installation in one SQLite database.
class DatabaseRecordManager final : public RecordManager {
 public:
  // `patience` is how long another workstation's lock is waited for.
  DatabaseRecordManager(std::filesystem::path folder, std::chrono::milliseconds patience,
                        RecordAccess access = READ_AND_WRITE);

  void record_file_call(FileCallBlock& call) override;
  void close_all_files() override;

 private:
  void begin_transaction() override;
  void commit_transaction() override;
  void roll_back_transaction() noexcept override;
  void require_living_transaction() const;

  FileStatus perform(FileCallBlock& call);
  FileStatus perform_on_open_file(FileCallBlock& call);
  void open(FileCallBlock& call);
  void create(FileCallBlock& call);
  Database& database_for(const FileCallBlock& call);
  void write_index_file(const FileName& name, std::string_view header) const;

  std::filesystem::path folder_;
  std::chrono::milliseconds patience_;
  RecordAccess access_;
  std::unique_ptr<Database> database_;
  std::map<FileHandle, OpenFile> files_;
  FileHandle last_handle_ = NO_FILE;

  // A caller's transaction may begin before there is a database to begin it in.
  bool transaction_wanted_ = false;
  bool transaction_abandoned_ = false;
  std::optional<WriteTransaction> transaction_;
  std::map<FileName, std::string> headers_awaiting_commit_;
};

}  // namespace zemlo
