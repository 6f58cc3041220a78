#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace zemlo {

// The number the error window shows.
enum ErrorNumber : int {
  ERROR_NONE = 0,
  ERROR_BAD_CALL = 5,
  ERROR_FILE_NOT_FOUND = 53,
  ERROR_INPUT_OUTPUT = 57,
  ERROR_DISK_FULL = 61,
  ERROR_BAD_FILE_NAME = 64,
  ERROR_FILE_BUSY = 68,
  ERROR_PERMISSION_DENIED = 70,
  ERROR_FILE_DAMAGED = 72,
  ERROR_WORK_FILE = 99,
  ERROR_FILE_HANDLES = 111,
  ERROR_MISSING_RECORD = 244,
  ERROR_NO_HANDOVER = 245,
};

// The file a failure concerns, and the record-file call when there was one.
struct FailedCall {
  std::string file_name;
  std::optional<int> operation;
  int file_status = 0;
  int status_detail = 0;
};

// A failure that ends the program through the error trap. what() tells a clerk, in a sentence or
// two, what went wrong and what to do.
class RunTimeError : public std::runtime_error {
 public:
  RunTimeError(ErrorNumber number, const std::string& reason, FailedCall call = {})
      : std::runtime_error(reason), number_(number), call_(std::move(call)) {}

  ErrorNumber number() const { return number_; }
  const FailedCall& call() const { return call_; }

 private:
  ErrorNumber number_;
  FailedCall call_;
};

}  // namespace zemlo
