/*
 * Carries out file calls on one SQLite connection, which is made at the first open or create. Each
 * call passes through perform, which hands out and takes back handles itself and sends the
 * remaining operations to the OpenFile under the handle; failures come back as fields of the call
 * block. A save that spans several calls lives in transaction_ and two flags, which begin, commit
 * and roll back share and which every call but a close checks first.
 */
#include "platform/storage/database_record_manager.h"

#include <utility>

#include "platform/storage/connect.h"
#include "platform/storage/failures.h"
#include "platform/storage/group_file.h"
#include "platform/text.h"

namespace zemlo {
namespace {

constexpr std::chrono::seconds PATIENCE{30};

void report(FileCallBlock& call, const RunTimeError& error) {
  call.file_status = STATUS_FAILED;
  call.status_detail = error.call().status_detail;
  call.file_error = error.number();
  call.error_reason = error.what();
}

}  // namespace

std::unique_ptr<RecordManager> make_record_manager(const std::filesystem::path& folder,
                                                   RecordAccess access) {
  return std::make_unique<DatabaseRecordManager>(folder, PATIENCE, access);
}

DatabaseRecordManager::DatabaseRecordManager(std::filesystem::path folder,
                                             std::chrono::milliseconds patience,
                                             RecordAccess access)
    : folder_(std::move(folder)), patience_(patience), access_(access) {}

void DatabaseRecordManager::record_file_call(FileCallBlock& call) {
  // perform returns only a status when it succeeds, so the error fields left by an earlier call
  // must be cleared first.
  call.status_detail = 0;
  call.file_error = ERROR_NONE;
  call.error_reason.clear();
  try {
    call.file_status = perform(call);
  } catch (const RunTimeError& error) {
    report(call, error);
  } catch (const std::exception& error) {
    report(call, bad_call(concat("The data files could not be used (", error.what(), ").")));
  }
}

void DatabaseRecordManager::close_all_files() {
  // A save in progress cannot outlive the connection, so it is marked as abandoned, and calls
  // other than a close are refused until it is rolled back. The transaction and the files go
  // before the database because they use its connection, and sqlite3_close refuses while
  // statements are left.
  transaction_abandoned_ = transaction_wanted_;
  transaction_.reset();
  files_.clear();
  database_.reset();
}

FileStatus DatabaseRecordManager::perform(FileCallBlock& call) {
  // A close is let through, so that a program can still give up its handles after a save has
  // failed.
  if (call.operation != OP_CLOSE) require_living_transaction();
  switch (call.operation) {
    case OP_INIT: break;
    case OP_OPEN: open(call); break;
    case OP_CREATE: create(call); break;
    case OP_CLOSE: files_.erase(std::exchange(call.handle, NO_FILE)); break;
    default: return perform_on_open_file(call);
  }
  return STATUS_SUCCESS;
}

FileStatus DatabaseRecordManager::perform_on_open_file(FileCallBlock& call) {
  const auto found = files_.find(call.handle);
  if (found == files_.end()) throw bad_call(concat("The file ", call.file_name, " is not open."));
  OpenFile& file = found->second;

  if (is_write(call.operation)) {
    // One file may be open under several handles, and what any of them has read ahead could be out
    // of date after this write.
    for (auto& [handle, any_file] : files_) any_file.drop_read_ahead();
  }
  const FileStatus status = file.perform(call);
  if (transaction_ && call.operation == OP_INSERT && status == STATUS_SUCCESS) {
    transaction_->note_insert(file.name(), call.record_position);
  }
  return status;
}

void DatabaseRecordManager::open(FileCallBlock& call) {
  const FileName name(call.file_name);
  Database& database = database_for(call);
  const FileShape shape = find_file(database, name);
  require_fitting_buffer(name, shape, call.record_buffer);
  // Handles count upward, even across close_all_files, so one kept after a close finds no file
  // instead of another file.
  files_.try_emplace(++last_handle_, database, name, shape);
  call.handle = last_handle_;
}

// Programs take the index file as proof that the table exists, so it is written after the commit.
void DatabaseRecordManager::create(FileCallBlock& call) {
  // The call's own contents are checked before database_for, which may make the database file for
  // a create.
  const FileName name(call.file_name);
  const std::optional<FileShape> shape = read_index_header(call.index_header);
  if (!shape) throw bad_call(concat("The definition of the file ", name.text(), " is not sound."));
  require_fitting_buffer(name, *shape, call.record_buffer);

  Database& database = database_for(call);
  if (transaction_) {
    add_file(database, name, *shape);
    headers_awaiting_commit_[name] = call.index_header;
  } else {
    WriteTransaction creation(database);
    add_file(database, name, *shape);
    creation.commit();
    write_index_file(name, call.index_header);
  }
  open(call);
}

Database& DatabaseRecordManager::database_for(const FileCallBlock& call) {
  if (!database_) {
    // Only the call that makes the connection decides the network mode and whether a missing
    // database may be made.
    database_ = connect(folder_, {.network_mode = call.network_mode,
                                  .may_create = call.operation == OP_CREATE,
                                  .read_only = access_ == READ_ONLY,
                                  .patience = patience_});
  }
  // begin_transaction had no database to begin in, so the save starts here, with the first call
  // that needs one.
  if (transaction_wanted_ && !transaction_) [[unlikely]] {
    transaction_.emplace(*database_, access_);
  }
  return *database_;
}

void DatabaseRecordManager::write_index_file(const FileName& name, std::string_view header) const {
  create_group_file(folder_ / (name.text() + ".IDX"), header);
}

void DatabaseRecordManager::begin_transaction() {
  if (transaction_wanted_) throw bad_call("One save was begun in the middle of another.");
  // The flag is set only after this has succeeded, so a begin that fails leaves nothing to roll
  // back.
  if (database_) transaction_.emplace(*database_, access_);
  transaction_wanted_ = true;
  for (auto& [handle, file] : files_) {
    file.mark_place();
    file.drop_read_ahead();
  }
}

void DatabaseRecordManager::commit_transaction() {
  require_living_transaction();
  // If this throws, the flag and the waiting headers stay as they are, and roll_back_transaction
  // can still clear them.
  if (transaction_) transaction_->commit();
  transaction_.reset();
  transaction_wanted_ = false;
  for (const auto& [name, header] : std::exchange(headers_awaiting_commit_, {})) {
    write_index_file(name, header);
  }
}

void DatabaseRecordManager::roll_back_transaction() noexcept {
  if (!transaction_wanted_) return;
  transaction_.reset();
  transaction_wanted_ = transaction_abandoned_ = false;
  headers_awaiting_commit_.clear();
  for (auto& [handle, file] : files_) file.return_to_mark();
}

// After some failures SQLite rolls back by itself. Later writes would then land on their own.
void DatabaseRecordManager::require_living_transaction() const {
  // The flag covers a save cut off by close_all_files, the second test one that SQLite has undone.
  // A transaction_ is made from database_ and dropped before it, so the pointer is not null here.
  if (transaction_abandoned_ || (transaction_ && !database_->in_transaction())) {
    throw bad_call("An earlier failure has undone this save.");
  }
}

}  // namespace zemlo
