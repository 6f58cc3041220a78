/*
 * Passes file calls on to a real record manager, counting reads and answering chosen calls with a
 * failure instead. Plans are kept per file and operation and used up call by call; transactions
 * are held here but run on the real manager.
 */
#include "tests/support/watched_records.h"

#include <stdexcept>
#include <utility>

namespace zemlo {
namespace {

bool is_read(FileOperation operation) {
  // Depends on the order of the enumerators between OP_GET_EQUAL and OP_GET_LAST.
  return (operation >= OP_GET_EQUAL && operation <= OP_GET_LAST) || operation == OP_GET_DIRECT;
}

}  // namespace

void WatchedRecords::fail(const std::string& file_name, FileOperation operation, FileStatus status,
                          int times) {
  // A new plan for the same file and operation replaces the old one.
  failures_[{file_name, operation}] = {status, times};
}

int WatchedRecords::take_reads(const std::string& file_name) {
  return std::exchange(reads_[file_name], 0);
}

void WatchedRecords::record_file_call(FileCallBlock& call) {
  // Counted before a failure is chosen, so reads that are made to fail count too.
  if (is_read(call.operation)) ++reads_[std::string(call.file_name)];
  const std::optional<FileStatus> failure = planned_failure(call);
  if (!failure) return records_->record_file_call(call);
  call.file_status = *failure;
  if (*failure == STATUS_FAILED) {
    call.file_error = ERROR_DISK_FULL;
    call.error_reason = "The disk is full.";
  }
}

std::optional<FileStatus> WatchedRecords::planned_failure(const FileCallBlock& call) {
  const auto planned = failures_.find({std::string(call.file_name), call.operation});
  // A spent plan stays in the map: with times 2, the third call goes on to interfere.
  if (planned == failures_.end() || planned->second.times == 0) {
    return interfere ? interfere(call) : std::nullopt;
  }
  if (planned->second.times != ALWAYS) --planned->second.times;
  return planned->second.status;
}

void WatchedRecords::begin_transaction() {
  if (transaction_) throw std::logic_error("transactions do not nest");
  transaction_.emplace(*records_);
}

void WatchedRecords::commit_transaction() {
  // If this throws, the transaction stays open and can still be rolled back.
  transaction_->commit();
  transaction_.reset();
}

}  // namespace zemlo
