/*
 * Runs four prepared statements on one connection to the large installation's database. A call
 * binds what it needs, steps its statement and resets it for the next call. Rows pass through
 * read_row into buffer, which then holds the last record read.
 */
#include "bench/bare_sqlite.h"

#include "bench/comparison.h"
#include "bench/large_installation.h"
#include "platform/storage/connect.h"
#include "records/posted_invoice.h"

namespace zemlo {
namespace {

sqlite3* open_large_installation() {
  sqlite3* connection = nullptr;
  // Without SQLITE_OPEN_CREATE a missing database is an error, not a new empty file.
  require(sqlite3_open_v2((large_installation() / DATABASE_NAME).c_str(), &connection,
                          SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK &&
              sqlite3_exec(connection, CONNECTION_SETTINGS, nullptr, nullptr, nullptr) == SQLITE_OK,
          "the database could not be opened");
  return connection;
}

// SQLITE_STATIC makes SQLite keep the pointer and copy nothing, so the bytes must outlive the
// steps that follow.
void bind_bytes(sqlite3_stmt* statement, int parameter, std::string_view bytes) {
  sqlite3_bind_blob64(statement, parameter, bytes.data(), bytes.size(), SQLITE_STATIC);
}

}  // namespace

// connection_ is declared first because compile needs it, and so it is closed last: sqlite3_close
// refuses while a statement is not finalized.
BareSqlite::BareSqlite()
    : connection_(open_large_installation(), sqlite3_close),
      get_equal_(compile("SELECT record FROM file_APMASTER WHERE key_0 = ?")),
      scan_(compile("SELECT record FROM file_APMASTER ORDER BY key_0")),
      search_(compile("SELECT record FROM file_APMASTER WHERE instr(substr(record, ?, ?), ?)")),
      insert_(compile("INSERT INTO file_APMASTER (revision, record, key_0) VALUES (0, ?, ?)")) {}

bool BareSqlite::get_equal(std::string_view key) {
  bind_bytes(get_equal_.get(), 1, key);
  const bool found = read_row(get_equal_);
  sqlite3_reset(get_equal_.get());
  return found;
}

int BareSqlite::scan() { return read_all(scan_); }

int BareSqlite::search_reference(std::string_view text) {
  const Segment reference = segment_of(&PostedInvoiceRecord::reference);
  // substr counts from 1, so a field at offset 40 begins at position 41.
  sqlite3_bind_int(search_.get(), 1, static_cast<int>(reference.offset) + 1);
  sqlite3_bind_int(search_.get(), 2, static_cast<int>(reference.width));
  bind_bytes(search_.get(), 3, text);
  return read_all(search_);
}

void BareSqlite::insert(std::string_view record, std::string_view key) {
  bind_bytes(insert_.get(), 1, record);
  bind_bytes(insert_.get(), 2, key);
  // No transaction is open here, so the step itself commits the row.
  require(sqlite3_step(insert_.get()) == SQLITE_DONE, "a bare insert failed");
  sqlite3_reset(insert_.get());
}

BareSqlite::Compiled BareSqlite::compile(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  require(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) == SQLITE_OK, sql);
  return {statement, sqlite3_finalize};
}

int BareSqlite::read_all(const Compiled& statement) {
  int count = 0;
  while (read_row(statement)) ++count;
  sqlite3_reset(statement.get());
  return count;
}

bool BareSqlite::read_row(const Compiled& statement) {
  if (sqlite3_step(statement.get()) != SQLITE_ROW) return false;
  // The blob belongs to SQLite and is valid until the next step or reset, hence the copy.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), 0));
  buffer.assign(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), 0)));
  return true;
}

}  // namespace zemlo
