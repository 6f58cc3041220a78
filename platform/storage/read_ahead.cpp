/*
 * Hands out records from batch_, of which served_ out of fetched_ are used up, and asks the
 * RecordOrder for more when none is left. drop empties the batch and lets its growth start again
 * from one record.
 */
#include "platform/storage/read_ahead.h"

#include <algorithm>
#include <utility>

namespace zemlo {
namespace {

constexpr std::chrono::milliseconds BATCH_LIFE{5};
constexpr std::size_t LARGEST_BATCH = 256;

// A scan that stops early has read at most a quarter more than it used.
constexpr std::size_t STEPS_PER_RECORD_AHEAD = 4;

}  // namespace

bool ReadAhead::step(RecordOrder& order, Direction direction, StoredRecord& current) {
  const auto now = std::chrono::steady_clock::now();
  if (&order != order_ || direction != direction_ || now > good_until_) {
    drop();
    order_ = &order;
    direction_ = direction;
  }
  if (served_ == fetched_) {
    good_until_ = now + BATCH_LIFE;
    fetch(order, current);
    if (fetched_ == 0) return false;
  }
  // Swapping avoids a copy of the bytes, and the old current record lands in a slot that is
  // already served.
  std::swap(current, batch_[served_++]);
  ++steps_in_scan_;
  return true;
}

void ReadAhead::drop() { steps_in_scan_ = fetched_ = served_ = 0; }

void ReadAhead::fetch(RecordOrder& order, const StoredRecord& current) {
  // In an unbroken scan the first 8 steps fetch one record each, the ninth asks for 2, and after
  // 1024 steps a batch reaches 256.
  const std::size_t wanted =
      std::clamp<std::size_t>(steps_in_scan_ / STEPS_PER_RECORD_AHEAD, 1, LARGEST_BATCH);
  if (batch_.size() < wanted) batch_.resize(wanted);
  fetched_ = order.read_beyond(current, direction_, std::span(batch_).first(wanted));
  served_ = 0;
}

}  // namespace zemlo
