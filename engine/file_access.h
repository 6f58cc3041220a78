#pragma once

#include <string>

#include "platform/file_handles.h"
#include "platform/handover_block.h"
#include "platform/record_manager.h"

namespace zemlo {

// A program's one door to the record manager.
class FileAccess {
 public:
  // Keeps both references.
  FileAccess(RecordManager& records, const HandoverBlock& handover);

  // Makes the call, and throws RunTimeError when it comes back with a file_error.
  FileStatus access_data_file(FileCallBlock& call);

  [[nodiscard]] Transaction begin_transaction() { return Transaction(records_); }

  // Makes room for that many open files, or throws error 111.
  void enlarge_handle_table(int count);

  // Closes every file and puts the handle table back.
  void close_all();

  const HandoverBlock& handover() const { return handover_; }
  const std::string& user_code() const { return user_code_; }

 private:
  RecordManager& records_;
  const HandoverBlock& handover_;
  std::string user_code_;
  bool network_mode_;
  FileHandleTable handle_table_;
};

// What the error window shows of a call.
FailedCall describe_call(const FileCallBlock& call);

}  // namespace zemlo
