// Random operations through two handles, held against a plain list of records.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "tests/storage/test_file.h"

namespace zemlo {
namespace {

// Key 0 is unique, key 1 unused, key 2 has long runs of equal keys, key 3 is unique again.
FileShape mixed_shape() { return {8, {{{{0, 2}, {5, 2}}}, {}, {{{2, 1}}, true}, {{{3, 5}}}}}; }

// `updates` tells the versions of a record apart: a copy whose count differs from the stored one
// is out of date.
struct Row {
  RecordPosition position = 0;
  int updates = 0;
  std::string bytes;
};

// Holds a copy of the row as it was read, not a reference, so it can show a conflict later and
// still gives a place to step from when the record is gone.
struct Cursor {
  std::optional<Row> row;
  bool deleted = false;
};

struct Model {
  using Rank = std::pair<std::string, RecordPosition>;

  // Joins the segments in their order: key 0 of "ABCDEFGH" is "AB" and "FG", so "ABFG". In
  // insertion order all keys are empty, and rank falls back on the position.
  std::string key(const std::string& bytes, int key_number) const {
    std::string value;
    if (key_number == INSERTION_ORDER) return value;
    for (const Segment& part : shape.keys[key_number].segments) {
      value += bytes.substr(part.offset, part.width);
    }
    return value;
  }

  // Records with equal keys follow each other by position. A unique key leaves the position out,
  // so that a record which takes over the key of a deleted one is not mistaken for its neighbour.
  Rank rank(const Row& row, int key_number) const {
    const bool unique = key_number == 0 || key_number == 3;
    return {key(row.bytes, key_number), unique ? 0 : row.position};
  }

  // `except` is the record being updated, which may keep its own keys. An insert passes 0, a
  // position that no record has.
  bool clashes(const std::string& bytes, RecordPosition except) const {
    return std::any_of(rows.begin(), rows.end(), [&](const auto& entry) {
      const std::string& other = entry.second.bytes;
      return entry.first != except &&
             (key(other, 0) == key(bytes, 0) || key(other, 3) == key(bytes, 3));
    });
  }

  // Steps read the cursor's row, so read must have made sure that there is one. Their comparison
  // is strict, which keeps them from giving the current record again. First and last admit all
  // rows.
  bool admits(const FileCallBlock& call, const std::string& buffer, const Cursor& cursor,
              const Row& row) const {
    const int number = call.key_number;
    switch (call.operation) {
      case OP_GET_EQUAL: return key(row.bytes, number) == key(buffer, number);
      case OP_GET_GREATER_OR_EQUAL: return key(row.bytes, number) >= key(buffer, number);
      case OP_GET_NEXT: return rank(row, number) > rank(*cursor.row, number);
      case OP_GET_PREVIOUS: return rank(row, number) < rank(*cursor.row, number);
      case OP_GET_DIRECT: return row.position == call.record_position;
      default: return true;
    }
  }

  FileStatus read(const FileCallBlock& call, std::string& buffer, Cursor& cursor) const {
    const FileOperation operation = call.operation;
    if ((operation == OP_GET_NEXT || operation == OP_GET_PREVIOUS) && !cursor.row) {
      return STATUS_NO_CURRENT_RECORD;
    }
    // Sorted by rank, so the answer is at one end: the last admitted for a step back or the last
    // record, the first for everything else. An equal key thus gives the earliest record of its
    // run.
    std::map<Rank, const Row*> admitted;
    for (const auto& [position, row] : rows) {
      if (admits(call, buffer, cursor, row)) admitted[rank(row, call.key_number)] = &row;
    }
    if (admitted.empty()) {
      return operation == OP_GET_EQUAL || operation == OP_GET_DIRECT ? STATUS_NOT_FOUND
                                                                     : STATUS_END_OF_FILE;
    }
    const bool backward = operation == OP_GET_PREVIOUS || operation == OP_GET_LAST;
    // Replaces the whole cursor, which also clears `deleted`. The failures above leave both cursor
    // and buffer alone.
    cursor = {backward ? *admitted.rbegin()->second : *admitted.begin()->second};
    buffer = cursor.row->bytes;
    return STATUS_SUCCESS;
  }

  FileStatus insert(const std::string& buffer, Cursor& cursor, RecordPosition position) {
    if (clashes(buffer, 0)) return STATUS_DUPLICATE_KEY;
    cursor = {rows[position] = {position, 0, buffer}};
    return STATUS_SUCCESS;
  }

  // The order of the checks decides which status is given: an update that is out of date and would
  // also clash is a conflict, not a duplicate.
  FileStatus change(FileOperation operation, const std::string& buffer, Cursor& cursor) {
    if (!cursor.row || cursor.deleted) return STATUS_NO_CURRENT_RECORD;
    const auto stored = rows.find(cursor.row->position);
    if (stored == rows.end() || stored->second.updates != cursor.row->updates) {
      return STATUS_CONFLICT;
    }
    if (operation == OP_DELETE) {
      rows.erase(stored);
      cursor.deleted = true;
      return STATUS_SUCCESS;
    }
    if (clashes(buffer, stored->first)) return STATUS_DUPLICATE_KEY;
    // The cursor takes over the new count, so the same handle may update again, while the other
    // handle's copy is now out of date.
    cursor = {stored->second = {stored->first, stored->second.updates + 1, buffer}};
    return STATUS_SUCCESS;
  }

  FileShape shape = mixed_shape();
  std::map<RecordPosition, Row> rows;
  std::array<Cursor, 2> cursors;
};

class ModelTest : public testing::TestWithParam<int> {
 protected:
  std::size_t below(std::size_t limit) { return random() % limit; }

  template <class Value>
  Value any_of(std::initializer_list<Value> values) {
    return values.begin()[below(values.size())];
  }

  void check(std::size_t handle, FileOperation operation) {
    TestFile& file = files[handle];
    Cursor& cursor = model.cursors[handle];
    // With only three values, equal keys and clashes are frequent. A zero byte and one above 127
    // show whether keys are compared as whole, unsigned bytes.
    for (char& byte : file.buffer) byte = any_of({'\0', 'A', '\xE1'});
    file.call.operation = operation;
    // Ranges from 0 to one past the last position, so that positions without a record are asked
    // for too.
    file.call.record_position = static_cast<RecordPosition>(below(last_position + 2));
    std::string buffer = file.buffer;

    FileStatus expected = STATUS_SUCCESS;
    if (operation == OP_INSERT) {
      // The file goes first here, because the model cannot foresee the position and takes it from
      // the call. Positions must keep rising, even after a rollback.
      if (file(operation) == STATUS_SUCCESS) {
        ASSERT_GT(file.call.record_position, last_position);
        last_position = file.call.record_position;
      }
      expected = model.insert(buffer, cursor, last_position);
    } else {
      // The model goes first here, because the file's call may change the record position that the
      // model reads for a direct get.
      expected = operation == OP_UPDATE || operation == OP_DELETE
                     ? model.change(operation, buffer, cursor)
                     : model.read(file.call, buffer, cursor);
      file(operation);
    }
    ASSERT_EQ(file.call.file_status, expected) << operation << " " << file.call.error_reason;
    ASSERT_EQ(file.buffer, buffer) << operation;
    if (expected == STATUS_SUCCESS && operation != OP_DELETE) {
      ASSERT_EQ(file.call.record_position, cursor.row->position);
    }
    statuses_seen.insert(expected);
  }

  // Steps come in runs that are long enough to read ahead.
  void check_some_operations() {
    // A failed assertion only leaves check, so the loops have to ask for failures themselves.
    for (std::size_t count = below(20); count > 0 && !HasFailure(); --count) {
      const std::size_t handle = below(files.size());
      // The key may change while a record is current, and the next step then goes on from that
      // record in the new order. Key 1 is left out, as it has no segments.
      if (below(3) == 0) files[handle].call.key_number = any_of({0, 2, 3, INSERTION_ORDER});
      const FileOperation operation =
          any_of({OP_INSERT, OP_INSERT, OP_UPDATE, OP_UPDATE, OP_DELETE, OP_GET_EQUAL, OP_GET_NEXT,
                  OP_GET_NEXT, OP_GET_PREVIOUS, OP_GET_PREVIOUS, OP_GET_GREATER_OR_EQUAL,
                  OP_GET_FIRST, OP_GET_LAST, OP_GET_DIRECT});
      const bool is_step = operation == OP_GET_NEXT || operation == OP_GET_PREVIOUS;
      for (std::size_t run = is_step ? 1 + below(20) : 1; run > 0; --run) check(handle, operation);
    }
  }

  std::mt19937 random{static_cast<std::mt19937::result_type>(GetParam())};
  // The order of these members matters: the manager needs the folder and the files need the
  // manager, and they are destroyed the other way round.
  TemporaryFolder folder;
  std::unique_ptr<RecordManager> records = make_record_manager(folder.path());
  std::array<TestFile, 2> files{TestFile(*records, false, mixed_shape()),
                                TestFile(*records, false, mixed_shape())};
  Model model;
  RecordPosition last_position = 0;
  std::set<FileStatus> statuses_seen;
};

TEST_P(ModelTest, RandomOperationsAgreeWithTheModel) {
  ASSERT_EQ(files[0](OP_CREATE), STATUS_SUCCESS) << files[0].call.error_reason;
  ASSERT_EQ(files[1](OP_OPEN), STATUS_SUCCESS);
  for (int round = 0; round < 100 && !HasFailure(); ++round) {
    check_some_operations();

    const Model before = model;
    Transaction transaction(*records);
    check_some_operations();
    if (below(2) == 0) {
      transaction.commit();
    } else {
      // Puts back the cursors as well as the rows, so the real handles must stand where they stood
      // before the transaction. last_position is not part of the model and stays.
      model = before;
    }
  }
  // Agreement proves little about a status that never came up, so each seed has to meet all six.
  EXPECT_EQ(statuses_seen,
            (std::set{STATUS_SUCCESS, STATUS_NOT_FOUND, STATUS_DUPLICATE_KEY,
                      STATUS_NO_CURRENT_RECORD, STATUS_END_OF_FILE, STATUS_CONFLICT}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, ModelTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace zemlo
