#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/record_manager.h"
#include "tests/simulator/simulation/dice.h"

namespace zemlo {

// Stands between one workstation and its files, and now and then fails a write.
class Mishaps {
 public:
  explicit Mishaps(Dice& dice) : dice_(dice) {}

  // For WatchedRecords::interfere. Throws when one key has led to calls without end.
  std::optional<FileStatus> interfere(const FileCallBlock& call);

  // To be called after each key: the files that the program has tried to write meanwhile.
  std::set<std::string> end_key();

  // Whether a failure that ends a program was injected since this was last asked.
  bool take_file_error();

  int injected() const { return injected_; }

 private:
  FileStatus choose_status(const FileCallBlock& call);

  Dice& dice_;
  std::set<std::string> files_written_;
  int calls_ = 0;
  int injected_ = 0;
  bool file_error_ = false;

  // A failure that lasts, for the rest of the key, however often the write is tried again.
  std::string failing_file_;
  FileStatus lasting_status_ = STATUS_FAILED;
};

}  // namespace zemlo
