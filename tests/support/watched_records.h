#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/record_manager.h"

namespace zemlo {

// The real record manager, with a way to count its calls and to make them fail.
class WatchedRecords final : public RecordManager {
 public:
  static constexpr int ALWAYS = -1;

  explicit WatchedRecords(const std::filesystem::path& folder)
      : records_(make_record_manager(folder)) {}

  // The next `times` such calls are not made, and answer `status`. A work file goes by its whole
  // name. STATUS_FAILED comes with a file_error, as from a full disk.
  void fail(const std::string& file_name, FileOperation operation, FileStatus status,
            int times = 1);
  void stop_failing() { failures_.clear(); }

  // Sees every call first, and may answer in its place.
  std::function<std::optional<FileStatus>(const FileCallBlock&)> interfere;

  // How many calls have read, or tried to read, a record of the file since this was last asked.
  int take_reads(const std::string& file_name);

  bool in_transaction() const { return transaction_.has_value(); }

  void record_file_call(FileCallBlock& call) override;
  void close_all_files() override { records_->close_all_files(); }

 private:
  struct Failure {
    FileStatus status = STATUS_FAILED;
    int times = 0;
  };

  std::optional<FileStatus> planned_failure(const FileCallBlock& call);
  void begin_transaction() override;
  void commit_transaction() override;
  void roll_back_transaction() noexcept override { transaction_.reset(); }

  std::unique_ptr<RecordManager> records_;
  std::optional<Transaction> transaction_;
  std::map<std::pair<std::string, FileOperation>, Failure> failures_;
  std::map<std::string, int> reads_;
};

}  // namespace zemlo
