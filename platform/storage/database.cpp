#include "platform/storage/database.h"

#include <sqlite3.h>

#include <cctype>
#include <string_view>
#include <thread>

#include "platform/storage/failures.h"
#include "platform/storage/reader_file_system.h"

namespace zemlo {
namespace {

// Most locks are gone after a few quick tries. Behind a crowd, tries must be rare, or they take the
// processor and the network from whoever holds the lock. They grow more frequent as time goes by,
// because SQLite's own backing off lets every newcomer overtake whoever has waited longest.
std::chrono::microseconds pause_after(std::chrono::steady_clock::duration waited) {
  using namespace std::chrono_literals;
  if (waited < 10ms) return 2ms;
  return 50'000us / (1 + waited / 1s);
}

// Every byte but a few safe ones is escaped, so that no path can add a parameter of its own. The
// shared memory of the log is only read, and never made.
std::string reader_uri(const std::filesystem::path& path) {
  constexpr std::string_view DIGITS = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char byte : path.native()) {
    const auto code = static_cast<unsigned char>(byte);
    if (std::isalnum(code) || std::string_view("/-_.").find(byte) != std::string_view::npos) {
      uri += byte;
    } else {
      uri += {'%', DIGITS[code >> 4], DIGITS[code & 0xF]};
    }
  }
  return uri + "?readonly_shm=1";
}

int open_flags(DatabaseUse use) {
  constexpr int ALWAYS = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
  if (use == WRITING) return ALWAYS | SQLITE_OPEN_READWRITE;
  return ALWAYS | SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
}

}  // namespace

Database::Database(const std::filesystem::path& path, std::chrono::milliseconds patience,
                   DatabaseUse use)
    : patience_(patience), connection_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  // A relative path that begins with "file:" would be taken for a URI.
  const bool writes = use == WRITING;
  const std::string name = writes ? absolute(path).string() : reader_uri(absolute(path));
  const int result = sqlite3_open_v2(name.c_str(), &opened, open_flags(use),
                                     writes ? nullptr : reader_file_system());
  connection_.reset(opened);
  if (result != SQLITE_OK) throw database_failure(opened, result);

  // Better now than after a clerk has typed a whole record.
  if (use == WRITING && sqlite3_db_readonly(opened, "main") == 1) {
    throw database_failure(opened, SQLITE_READONLY);
  }
  sqlite3_busy_handler(opened, wait_for_lock, this);
}

bool Database::awaits_mending(int result_code) {
  return result_code == SQLITE_READONLY_RECOVERY || result_code == SQLITE_READONLY_CANTINIT;
}

bool Database::wait_to_try_again(int attempts) {
  const auto now = std::chrono::steady_clock::now();
  if (attempts == 0) waiting_since_ = now;
  const auto waited = now - waiting_since_;
  if (waited >= patience_) return false;
  std::this_thread::sleep_for(pause_after(waited));
  return true;
}

int Database::wait_for_lock(void* database, int attempts) {
  return static_cast<Database*>(database)->wait_to_try_again(attempts) ? 1 : 0;
}

void Database::execute(const std::string& sql) {
  const int result = sqlite3_exec(connection(), sql.c_str(), nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) throw database_failure(connection(), result);
}

bool Database::in_transaction() const { return sqlite3_get_autocommit(connection()) == 0; }

void Database::roll_back() noexcept {
  if (in_transaction()) sqlite3_exec(connection(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::keep_log_files() {
  int keep = 1;
  const int result = sqlite3_file_control(connection(), "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
  if (result != SQLITE_OK) throw database_failure(connection(), result);
}

std::int64_t Database::last_inserted_row() const { return sqlite3_last_insert_rowid(connection()); }

bool Database::last_write_changed_a_row() const { return sqlite3_changes(connection()) > 0; }

Statement::Statement(Database& database, std::string sql)
    : database_(database), sql_(std::move(sql)), compiled_(nullptr, sqlite3_finalize) {}

sqlite3_stmt* Statement::compiled() {
  if (!compiled_) {
    sqlite3_stmt* statement = nullptr;
    // Compiling reads the tables' definitions.
    const auto compile = [&] {
      return sqlite3_prepare_v3(database_.connection(), sql_.c_str(), -1, SQLITE_PREPARE_PERSISTENT,
                                &statement, nullptr);
    };
    const int result = database_.retried_while_mending(compile(), compile);
    if (result != SQLITE_OK) throw database_failure(database_.connection(), result);
    compiled_.reset(statement);
  }
  return compiled_.get();
}

Query::Query(Statement& statement)
    : database_(statement.database_), statement_(statement.compiled()) {}

Query::~Query() { sqlite3_reset(statement_); }

Query& Query::bind(std::int64_t number) {
  expect(sqlite3_bind_int64(statement_, ++parameters_bound_, number), SQLITE_OK);
  return *this;
}

Query& Query::bind(std::string_view bytes) {
  expect(sqlite3_bind_blob64(statement_, ++parameters_bound_, bytes.data(), bytes.size(),
                             SQLITE_STATIC),
         SQLITE_OK);
  return *this;
}

// The first step begins the reading, and the only one that can meet an index that awaits mending.
bool Query::next_row() {
  int result = sqlite3_step(statement_);
  if (!has_begun_) {
    result = database_.retried_while_mending(result, [this] {
      sqlite3_reset(statement_);
      return sqlite3_step(statement_);
    });
  }
  has_begun_ = true;
  if (result == SQLITE_DONE) return false;
  expect(result, SQLITE_ROW);
  return true;
}

bool Query::write() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_CONSTRAINT_UNIQUE) return false;
  expect(result, SQLITE_DONE);
  return true;
}

std::int64_t Query::number(int column) const { return sqlite3_column_int64(statement_, column); }

std::string_view Query::bytes(int column) const {
  const auto* first = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  return {first, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

void Query::expect(int result_code, int wanted) const {
  if (result_code != wanted) throw database_failure(sqlite3_db_handle(statement_), result_code);
}

}  // namespace zemlo
