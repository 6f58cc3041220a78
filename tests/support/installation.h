#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/clock.h"
#include "records/record_file.h"
#include "tests/support/temporary_folder.h"

namespace zemlo {

// When every test takes place: 03-15-26 at 10:42.
constexpr LocalTime TEST_TIME{2026, 3, 15, 10, 42};

// A real installation in a temporary folder, and a back door to its files.
class Installation {
 public:
  enum Contents { EMPTY, SAMPLE };

  explicit Installation(Contents contents = SAMPLE);

  const std::filesystem::path& path() const { return folder_.path(); }

  // As the menu would fill it, with every module installed.
  HandoverBlock handover() const;

  // All the records of a file, in the order they were inserted. A work file is that of `user`.
  template <class Record>
  std::vector<Record> stored(const std::string& user = "USR") {
    std::vector<Record> records;
    Door<Record> file(*this, user);
    file.use_key(INSERTION_ORDER);
    for (bool found = file.get_first(); found; found = file.get_next()) records.push_back(*file);
    return records;
  }

  // By the segments of key 0. Throws when there is no such record.
  template <class Record, class... Values>
  Record find(const Values&... key) {
    Door<Record> file(*this);
    require(file.get_equal(key...), "find");
    return *file;
  }

  // Adds the record, or replaces the one with its key if that key is unique.
  template <class Record>
  void put(const Record& record) {
    Door<Record> file(*this);
    *file = record;
    const bool replaces =
        !Record::description().shape.keys[0].allows_equal_keys && file.get_equal();
    *file = record;
    require((replaces ? file.update() : file.insert()) == STATUS_SUCCESS, "put");
  }

  // Rewrites every record for which `change` answers true.
  template <class Record, class Change>
  void change_each(Change change) {
    Door<Record> file(*this);
    file.use_key(INSERTION_ORDER);
    for (bool found = file.get_first(); found; found = file.get_next()) {
      if (change(*file)) require(file.update() == STATUS_SUCCESS, "change");
    }
  }

  template <class Record, class... Values>
  void remove(const Values&... key) {
    Door<Record> file(*this);
    require(file.get_equal(key...) && file.remove() == STATUS_SUCCESS, "remove");
  }

  // Makes many puts quick.
  [[nodiscard]] Transaction begin_transaction() { return Transaction(*records_); }

 private:
  struct Access {
    Access(Installation& installation, const std::string& user);
    HandoverBlock handover;
    FileAccess access_of_user;
  };

  template <class Record>
  struct Door : private Access, RecordFile<Record> {
    explicit Door(Installation& installation, const std::string& user = "USR")
        : Access(installation, user), RecordFile<Record>(access_of_user) {
      open_any_file(*this);
    }
    ~Door() { this->close(); }
  };

  static void open_any_file(DataFile& file);
  static void require(bool done, const std::string& deed);

  TemporaryFolder folder_;
  std::unique_ptr<RecordManager> records_;
};

}  // namespace zemlo
