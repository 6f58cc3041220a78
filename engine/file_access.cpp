/*
 * Passes file calls to the record manager and sorts what comes back: a file_error becomes a
 * RunTimeError, while a file_status goes back to the caller as an ordinary outcome to act on. The
 * constructor reads the installation settings once, and access_data_file puts the network mode
 * found there on the call before it is made.
 */
#include "engine/file_access.h"

#include "platform/installation_settings.h"

namespace zemlo {

FileAccess::FileAccess(RecordManager& records, const HandoverBlock& handover)
    : records_(records), handover_(handover) {
  const InstallationSettings settings = read_installation_settings(handover.installation_settings);
  user_code_ = settings.user_code;
  network_mode_ = settings.network_mode;
}

FileStatus FileAccess::access_data_file(FileCallBlock& call) {
  call.network_mode = network_mode_;
  records_.record_file_call(call);
  if (call.file_error != ERROR_NONE) {
    // describe_call copies the file name into a string of its own, so the error does not lean on
    // the call block for it.
    throw RunTimeError(call.file_error, call.error_reason, describe_call(call));
  }
  return call.file_status;
}

void FileAccess::enlarge_handle_table(int count) {
  if (handle_table_.set_file_handle_count(count) == HANDLES_SET) return;
  throw RunTimeError(ERROR_FILE_HANDLES,
                     "This program needs room for " + std::to_string(count) +
                         " open files. Ask your administrator to raise the limit.");
}

void FileAccess::close_all() {
  records_.close_all_files();
  handle_table_.set_file_handle_count(0);
}

FailedCall describe_call(const FileCallBlock& call) {
  return {std::string(call.file_name), call.operation, call.file_status, call.status_detail};
}

}  // namespace zemlo
