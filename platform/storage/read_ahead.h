#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

#include "platform/storage/record_order.h"

namespace zemlo {

// Steps through a file. A query for every step costs many times what the record does, so steps
// that follow each other quickly are served from ever larger batches. A batch is good for a few
// milliseconds: whoever steps by hand always sees the file as it is.
class ReadAhead {
 public:
  // Replaces `current` with its neighbour, if it has one.
  bool step(RecordOrder& order, Direction direction, StoredRecord& current);

  // Must be called when the file is written, or another record becomes current.
  void drop();

 private:
  void fetch(RecordOrder& order, const StoredRecord& current);

  const RecordOrder* order_ = nullptr;
  Direction direction_ = Direction::FORWARD;
  std::size_t steps_in_scan_ = 0;
  std::vector<StoredRecord> batch_;  // never shrinks, so that a scan allocates nothing
  std::size_t fetched_ = 0;
  std::size_t served_ = 0;
  std::chrono::steady_clock::time_point good_until_;
};

}  // namespace zemlo
