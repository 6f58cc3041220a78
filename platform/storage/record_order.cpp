/*
 * Turns one key of a file into SQL statements, made once in the constructor, that read in key
 * order with the position deciding between equals. Single reads and batches both end in read_rows,
 * which checks each row before it fills the caller's record. read_beyond finds its way from a key
 * and a position instead of an open query, so no query has to outlive a call.
 */
#include "platform/storage/record_order.h"

#include "platform/storage/failures.h"
#include "platform/storage/keys.h"
#include "platform/text.h"

namespace zemlo {
namespace {

// These are the places of the columns in the list that select writes, so the two must change
// together.
enum Column { POSITION, REVISION, RECORD, KEY };

// An empty blob takes the place of a key column in INSERTION_ORDER: it is equal for all records,
// and has_key accepts it for a key without segments.
constexpr std::string_view EMPTY_KEY = "x''";

KeyDefinition definition_of(const FileShape& shape, int key_number) {
  if (key_number == INSERTION_ORDER) return {.allows_equal_keys = true};
  return shape.keys.at(key_number);
}

}  // namespace

// select reads name_, key_ and key_expression_, so the class must go on declaring them before the
// statements.
RecordOrder::RecordOrder(Database& database, const FileName& name, const FileShape& shape,
                         int key_number)
    : database_(database),
      name_(name),
      record_length_(shape.record_length),
      key_(definition_of(shape, key_number)),
      key_expression_(key_number == INSERTION_ORDER ? EMPTY_KEY : key_column(key_number)),
      forward_(plan_walk(Direction::FORWARD)),
      backward_(plan_walk(Direction::BACKWARD)),
      equal_(select("sort_key = ?")),
      at_least_(select("sort_key >= ?")),
      at_position_(select("position = ?")) {}

// There is no LIMIT: an index gives the rows in order, so only those asked for are ever read.
Statement RecordOrder::select(std::string_view condition, Direction direction) const {
  const std::string_view sense = direction == Direction::FORWARD ? " ASC" : " DESC";
  // Key and position turn round together, so going back retraces the way forward even among
  // equals: with key A at positions 1 and 2 and key B at 3, backward gives 3, 2, 1.
  const std::string by_key = key_.segments.empty() ? "" : concat("sort_key", sense, ", ");
  return {database_,
          concat("SELECT position, revision, record, ", key_expression_, " AS sort_key FROM ",
                 name_.table(), " WHERE ", condition, " ORDER BY ", by_key, "position", sense)};
}

// Given one comparison of key and position together, SQLite would seek by the key alone and then
// wade through all its equals.
RecordOrder::Walk RecordOrder::plan_walk(Direction direction) const {
  const std::string_view beyond = direction == Direction::FORWARD ? " > ?" : " < ?";
  return {.from_end = select("TRUE", direction),
          .same_key = select(concat("sort_key = ? AND position", beyond), direction),
          .further_key = select(concat("sort_key", beyond), direction)};
}

bool RecordOrder::read_end(Direction direction, StoredRecord& found) {
  Query query(walk(direction).from_end);
  return read_row(query, found);
}

bool RecordOrder::read_equal(std::string_view key_value, StoredRecord& found) {
  // Among equal keys this finds the lowest position, because the statement sorts by position last.
  return read_row(Query(equal_).bind(key_value), found);
}

bool RecordOrder::read_at_least(std::string_view key_value, StoredRecord& found) {
  return read_row(Query(at_least_).bind(key_value), found);
}

bool RecordOrder::read_at(RecordPosition position, StoredRecord& found) {
  return read_row(Query(at_position_).bind(position), found);
}

std::size_t RecordOrder::read_beyond(const StoredRecord& from, Direction direction,
                                     std::span<StoredRecord> found) {
  const std::string key_value = key_of(key_, from.bytes);
  // Equal keys are used up before a further one is sought. With room for 4 records and 2 equals
  // left, this call returns 2; the next finds no equals and goes on to the further keys. A key
  // that allows no equals saves the first query.
  if (key_.allows_equal_keys) {
    Query equals(walk(direction).same_key);
    const std::size_t count = read_rows(equals.bind(key_value).bind(from.position), found);
    if (count > 0) return count;
  }
  return read_rows(Query(walk(direction).further_key).bind(key_value), found);
}

std::size_t RecordOrder::read_rows(Query& query, std::span<StoredRecord> found) const {
  std::size_t count = 0;
  // The count is tested before next_row, so no row is read that has no room in the span.
  for (; count < found.size() && query.next_row(); ++count) {
    const std::string_view bytes = query.bytes(RECORD);
    // A record filed under a key that is not its own would send a scan round in circles.
    if (bytes.size() != record_length_ || !has_key(key_, bytes, query.bytes(KEY))) {
      if (count > 0) break;  // the scan may never get this far
      throw damage(concat("A record of the file ", name_.text(), " is damaged."));
    }
    found[count].position = query.number(POSITION);
    found[count].revision = query.number(REVISION);
    found[count].bytes = bytes;
  }
  return count;
}

bool RecordOrder::read_row(Query& query, StoredRecord& found) const {
  return read_rows(query, {&found, 1}) == 1;
}

}  // namespace zemlo
