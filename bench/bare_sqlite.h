// The references: the least that SQLite itself must do to the large installation's APMASTER, with
// the record manager's settings.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace zemlo {

class BareSqlite {
 public:
  BareSqlite();

  // Each read copies the record into `buffer`.
  bool get_equal(std::string_view key);
  // One SELECT of the whole file in key order. Returns the number of records.
  int scan();
  // The same, but SQLite itself tests the reference. Returns the number of records that hold
  // `text`.
  int search_reference(std::string_view text);
  void insert(std::string_view record, std::string_view key);

  std::string buffer;

 private:
  using Compiled = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  Compiled compile(const char* sql);
  int read_all(const Compiled& statement);
  bool read_row(const Compiled& statement);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
  Compiled get_equal_;
  Compiled scan_;
  Compiled search_;
  Compiled insert_;
};

}  // namespace zemlo
