#include "platform/storage/connect.h"

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <random>
#include <thread>

#include "platform/file_exists.h"
#include "platform/record_manager.h"
#include "platform/storage/failures.h"
#include "platform/storage/group_file.h"
#include "platform/text.h"

namespace zemlo {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds FIRST_PAUSE{40};
constexpr int PRIMARY_RESULT_MASK = 0xFF;

std::uintmax_t size_or_zero(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  return error ? 0 : size;
}

// SQLite notices whole pages that are missing, but takes an empty file for a new database and
// reads the lost end of a page as zeros.
void refuse_if_cut_short(Database& database, const fs::path& path, bool may_be_empty) {
  Statement measure(database, "SELECT page_size, count(*) FROM pragma_page_size, sqlite_schema");
  Query while_nobody_writes(measure);
  while_nobody_writes.next_row();
  const auto page_size = static_cast<std::uintmax_t>(while_nobody_writes.number(0));
  const bool sound =
      while_nobody_writes.number(1) == 0
          ? may_be_empty
          : size_or_zero(path) % page_size == 0 || size_or_zero(concat(path.native(), "-wal")) > 0;
  if (!sound) throw damage(concat("The database ", DATABASE_NAME, " is empty or cut short."));
}

void set_journal_mode(Database& database, bool network_mode) {
  const std::string_view wanted = network_mode ? "delete" : "wal";
  Statement change(database, concat("PRAGMA journal_mode = ", wanted));
  Query query(change);
  // The change is committed when the statement runs to its end.
  if (query.next_row() && query.bytes(0) == wanted && !query.next_row()) return;
  throw bad_call("The data files lie where the network setting in force cannot be used.");
}

std::unique_ptr<Database> connect_once(const fs::path& path, const ConnectOptions& options,
                                       DatabaseUse use) {
  auto database = std::make_unique<Database>(path, options.patience, use);
  refuse_if_cut_short(*database, path, options.may_create);
  database->execute(CONNECTION_SETTINGS);
  if (use == WRITING) {
    // Readers who may not write take part in the locking through the log's files, which they
    // cannot make. A file share has no log.
    if (!options.network_mode) database->keep_log_files();
    set_journal_mode(*database, options.network_mode);
  }
  return database;
}

// The database and the two files of its log, which readers share with the writers.
std::array<std::string, 3> files_of(const fs::path& path) {
  return {path.native(), concat(path.native(), "-wal"), concat(path.native(), "-shm")};
}

// The writers keep the log's files, but an installation that nobody has written since it was made
// or restored may have none.
std::unique_ptr<Database> connect_reader(const fs::path& path, const ConnectOptions& options) {
  try {
    return connect_once(path, options, READING);
  } catch (const RunTimeError& error) {
    if ((error.call().status_detail & PRIMARY_RESULT_MASK) != SQLITE_CANTOPEN) throw;
    bool lacks_log = false;
    for (const std::string& file : files_of(path)) {
      const int found = file_exists(file);
      if (found == EACCES) throw unreadable(fs::path(file).filename().native());
      lacks_log = lacks_log || found == FILE_NOT_FOUND;
    }
    if (!lacks_log) throw;
    // On a file share the database is still as the log's mode left it, until a writer opens it.
    if (options.network_mode) {
      throw missing(
          "The installation can be read without the right to write it only once somebody who may "
          "write it has opened it since network = true was set, with any program or zemlo-files "
          "command.");
    }
    throw missing(concat("The installation can be read without the right to write it only once ",
                         DATABASE_NAME, "-wal and ", DATABASE_NAME,
                         "-shm are there, which somebody who may write it makes by opening it "
                         "with any program or zemlo-files command."));
  }
}

// The pauses grow until they are long enough to leave one workstation alone, however slow each is.
void pause_at_random(std::chrono::steady_clock::duration waited) {
  std::random_device source;
  std::this_thread::sleep_for(std::uniform_real_distribution()(source) * (FIRST_PAUSE + waited));
}

}  // namespace

std::unique_ptr<Database> connect(const fs::path& folder, const ConnectOptions& options) {
  // A write beyond the user's limit on file size must fail as on a full disk, not end the process.
  std::signal(SIGXFSZ, SIG_IGN);

  const fs::path path = folder / DATABASE_NAME;
  if (file_exists(path) == FILE_NOT_FOUND) {
    if (!options.may_create || options.read_only) {
      throw missing(concat("The database ", DATABASE_NAME, " is missing."));
    }
    // SQLite gives its journals the database's mode, but not its group.
    pass_on_group(folder);
    create_group_file(path, "");
  }
  // In network mode nothing is made in the folder until a clerk saves a whole typed record.
  if (!options.read_only && access(folder.c_str(), W_OK) != 0) throw system_failure(errno);
  // A reader who may write the files reads as a writer does, who can mend the log's index and
  // leaves the log's files as the programs do.
  const bool as_reader =
      options.read_only && (access(folder.c_str(), W_OK) != 0 || access(path.c_str(), W_OK) != 0);

  // A change of journal needs the database to itself and does not wait. Workstations that start
  // together would hold each other off for ever unless each let go before trying again.
  const auto start = std::chrono::steady_clock::now();
  while (true) {
    try {
      return as_reader ? connect_reader(path, options) : connect_once(path, options, WRITING);
    } catch (const RunTimeError& error) {
      const auto waited = std::chrono::steady_clock::now() - start;
      if (error.number() != ERROR_FILE_BUSY || waited >= options.patience) throw;
      pause_at_random(waited);
    }
  }
}

}  // namespace zemlo
