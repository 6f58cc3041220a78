#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/storage/catalog.h"
#include "platform/storage/database.h"
#include "platform/storage/stored_record.h"

namespace zemlo {

enum class Direction { FORWARD, BACKWARD };

// Reads a file in the order of one key, equal keys in the order of insertion. INSERTION_ORDER is
// a key without segments, in which all records are equal. A read that finds nothing or throws
// leaves `found` as it was.
class RecordOrder {
 public:
  RecordOrder(Database& database, const FileName& name, const FileShape& shape, int key_number);

  const KeyDefinition& key() const { return key_; }

  // The first record met when going in that direction.
  bool read_end(Direction direction, StoredRecord& found);
  bool read_equal(std::string_view key_value, StoredRecord& found);
  bool read_at_least(std::string_view key_value, StoredRecord& found);
  bool read_at(RecordPosition position, StoredRecord& found);

  // Reads some of the records that follow `from`, which need not exist any more, and returns how
  // many: 0 only when there is none.
  std::size_t read_beyond(const StoredRecord& from, Direction direction,
                          std::span<StoredRecord> found);

 private:
  struct Walk {
    Statement from_end;
    Statement same_key;
    Statement further_key;
  };

  Statement select(std::string_view condition, Direction direction = Direction::FORWARD) const;
  Walk plan_walk(Direction direction) const;
  Walk& walk(Direction direction) { return direction == Direction::FORWARD ? forward_ : backward_; }
  std::size_t read_rows(Query& query, std::span<StoredRecord> found) const;
  bool read_row(Query& query, StoredRecord& found) const;

  Database& database_;
  FileName name_;
  std::size_t record_length_;
  KeyDefinition key_;
  std::string key_expression_;
  Walk forward_;
  Walk backward_;
  Statement equal_;
  Statement at_least_;
  Statement at_position_;
};

}  // namespace zemlo
