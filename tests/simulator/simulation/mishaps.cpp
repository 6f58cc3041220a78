#include "tests/simulator/simulation/mishaps.h"

#include <stdexcept>
#include <utility>

#include "records/secondary_vendor.h"

namespace zemlo {
namespace {

constexpr int FAILING_PERCENT = 8;
constexpr int LASTING_PERCENT = 30;
constexpr int MOST_CALLS_FOR_A_KEY = 200'000;

}  // namespace

std::optional<FileStatus> Mishaps::interfere(const FileCallBlock& call) {
  if (++calls_ > MOST_CALLS_FOR_A_KEY) {
    throw std::runtime_error(concat("The program goes round and round in ", call.file_name, "."));
  }
  if (!is_write(call.operation)) return std::nullopt;
  files_written_.emplace(call.file_name);
  if (call.file_name == failing_file_) return lasting_status_;
  if (!dice_.percent(FAILING_PERCENT)) return std::nullopt;

  const FileStatus status = choose_status(call);
  ++injected_;
  if (status == STATUS_FAILED) file_error_ = true;
  if (dice_.percent(LASTING_PERCENT)) {
    failing_file_ = call.file_name;
    lasting_status_ = status;
  }
  return status;
}

FileStatus Mishaps::choose_status(const FileCallBlock& call) {
  // A twin is read and written under the lock of its vendor's transaction, so any mere status says
  // that the two files were apart already, and is rightly answered with the damage notice alone.
  if (call.file_name == SecondaryVendorRecord::description().name) return STATUS_FAILED;
  if (call.operation == OP_INSERT) return dice_.one_of({STATUS_FAILED, STATUS_DUPLICATE_KEY});
  return dice_.one_of({STATUS_FAILED, STATUS_CONFLICT, STATUS_CONFLICT, STATUS_NO_CURRENT_RECORD});
}

std::set<std::string> Mishaps::end_key() {
  calls_ = 0;
  failing_file_.clear();
  return std::exchange(files_written_, {});
}

bool Mishaps::take_file_error() { return std::exchange(file_error_, false); }

}  // namespace zemlo
