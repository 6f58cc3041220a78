// A thin wrapping of SQLite. Every failure is a RunTimeError.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace zemlo {

enum DatabaseUse {
  WRITING,
  // Takes part in the writers' locking through the log files that they keep, and makes no file.
  READING,
};

// One connection to a database that exists and, unless it is only to be read, can be written.
class Database {
 public:
  // `patience` is how long a statement waits for another connection's lock.
  Database(const std::filesystem::path& path, std::chrono::milliseconds patience,
           DatabaseUse use = WRITING);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void execute(const std::string& sql);

  // False also after a failure that made SQLite roll the transaction back.
  bool in_transaction() const;
  void roll_back() noexcept;

  // Leaves the log and its shared memory in place, emptied, when the last connection closes.
  void keep_log_files();

  std::int64_t last_inserted_row() const;
  bool last_write_changed_a_row() const;

  sqlite3* connection() const { return connection_.get(); }

  // Whether the result tells a reader who may not write that the log's index is as a writer who
  // has just come leaves it for a moment, before it mends it.
  static bool awaits_mending(int result_code);

  // Makes the attempt that gave `result` again while it gives a result that awaits mending, until
  // the patience has run out, and gives the last result. The reader cannot mend the index, so it
  // waits for the writer as for a lock.
  template <class Attempt>
  int retried_while_mending(int result, Attempt attempt) {
    for (int attempts = 0; awaits_mending(result) && wait_to_try_again(attempts); ++attempts) {
      result = attempt();
    }
    return result;
  }

 private:
  // Whether to try once more after so many tries, having waited a little. False once the patience
  // has run out.
  bool wait_to_try_again(int attempts);
  static int wait_for_lock(void* database, int attempts);

  std::chrono::milliseconds patience_;
  std::chrono::steady_clock::time_point waiting_since_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

// SQL that is compiled when it is first run. It must not outlive its database.
class Statement {
 public:
  Statement(Database& database, std::string sql);

 private:
  friend class Query;
  sqlite3_stmt* compiled();

  Database& database_;
  std::string sql_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> compiled_;
};

// One run of a statement. Its locks end with its scope.
class Query {
 public:
  explicit Query(Statement& statement);
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  ~Query();

  // Each fills the next parameter. Bytes are not copied and must last as long as the query runs.
  Query& bind(std::int64_t number);
  Query& bind(std::string_view bytes);

  bool next_row();
  // Runs a write. False when a unique index refuses it.
  bool write();

  std::int64_t number(int column) const;
  std::string_view bytes(int column) const;

 private:
  void expect(int result_code, int wanted) const;

  Database& database_;
  sqlite3_stmt* statement_;
  int parameters_bound_ = 0;
  bool has_begun_ = false;
};

}  // namespace zemlo
