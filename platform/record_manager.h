// Keyed files of fixed-length records, shared by any number of workstations.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/run_time_error.h"

namespace zemlo {

enum FileOperation : int {
  OP_INIT = -1,
  OP_OPEN = 0,
  OP_CLOSE = 1,
  OP_INSERT = 2,
  OP_UPDATE = 3,
  OP_DELETE = 4,
  OP_GET_EQUAL = 5,
  OP_GET_NEXT = 6,
  OP_GET_PREVIOUS = 7,
  OP_GET_GREATER_OR_EQUAL = 9,
  OP_GET_FIRST = 12,
  OP_GET_LAST = 13,
  OP_CREATE = 14,
  OP_GET_POSITION = 22,
  OP_GET_DIRECT = 23,
  OP_PREPARE_SEARCH = 26,
  OP_CURRENT_KEY = 27,
};

constexpr bool is_write(FileOperation operation) {
  return operation == OP_INSERT || operation == OP_UPDATE || operation == OP_DELETE;
}

enum FileStatus : int {
  STATUS_SUCCESS = 0,
  STATUS_NOT_FOUND = 1,
  STATUS_FAILED = 2,  // goes with every file_error
  STATUS_DUPLICATE_KEY = 5,
  STATUS_NO_CURRENT_RECORD = 8,
  STATUS_END_OF_FILE = 9,
  STATUS_CONFLICT = 80,
};

// Names one record for as long as it exists, and is never given to another.
using RecordPosition = std::int64_t;

// One opening of a file, with its own current record. A file may be opened several times.
using FileHandle = int;
constexpr FileHandle NO_FILE = 0;

// A key number that every file has: it steps through the records in the order they were inserted.
constexpr int INSERTION_ORDER = -1;

// A folder that holds a file of this name is an installation.
constexpr std::string_view DATABASE_NAME = "zemlo.db";

struct FileCallBlock {
  FileOperation operation = OP_INIT;
  std::string_view file_name;  // letters and digits
  FileHandle handle = NO_FILE;
  int key_number = 0;
  bool network_mode = false;

  // The record, which also holds the key of a keyed read. A failed read leaves it as it was. An
  // open fails unless it is as long as the file's records.
  std::span<char> record_buffer;

  // The creation header, for OP_CREATE.
  std::string_view index_header;

  // Given to OP_GET_DIRECT; set by every successful read, insert and update and OP_GET_POSITION.
  RecordPosition record_position = 0;

  // Set by OP_PREPARE_SEARCH. When it is given to OP_GET_GREATER_OR_EQUAL, that read starts at the
  // lowest key with this beginning, whatever the buffer holds. It may end inside a segment.
  std::string key_prefix;

  // Set by OP_GET_POSITION (the current record's key) and OP_CURRENT_KEY (the buffer's).
  std::string key_text;

  FileStatus file_status = STATUS_SUCCESS;
  int status_detail = 0;  // the database's own result code

  // A failure that no program can handle, and its reason in words.
  ErrorNumber file_error = ERROR_NONE;
  std::string error_reason;
};

class RecordManager {
 public:
  virtual ~RecordManager() = default;

  // Answers in the block and never throws. Outside a transaction a write is on disk when this
  // returns, and no lock is held afterwards.
  virtual void record_file_call(FileCallBlock& call) = 0;

  // Closes every file that is still open, and the database with them.
  virtual void close_all_files() = 0;

 private:
  friend class Transaction;
  virtual void begin_transaction() = 0;
  virtual void commit_transaction() = 0;
  virtual void roll_back_transaction() noexcept = 0;
};

// Makes the writes in its scope land together or not at all. It keeps other writers waiting, so
// it is never open while a key is awaited; transactions do not nest. Without a commit every write
// is undone and each file's current record is again what it was at the start (the callers' record
// buffers are not touched). Beginning and committing throw RunTimeError when they fail.
// With a record manager that only reads, the reads in its scope see the files as they stood at the
// first of them. In the log's mode that keeps nobody waiting; on a file share it keeps the writers
// waiting too.
class Transaction {
 public:
  explicit Transaction(RecordManager& records) : records_(records) { records_.begin_transaction(); }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction() {
    if (!committed_) records_.roll_back_transaction();
  }

  void commit() {
    records_.commit_transaction();
    committed_ = true;
  }

 private:
  RecordManager& records_;
  bool committed_ = false;
};

enum RecordAccess { READ_AND_WRITE, READ_ONLY };

// The record manager of the installation in `folder`. It touches nothing before a file is opened
// or created, and only OP_CREATE makes a database where there is none. READ_ONLY is for a caller
// that only reads: it needs no right to write the folder or its files, and creates nothing; without
// that right it needs the log files that the writers keep.
std::unique_ptr<RecordManager> make_record_manager(const std::filesystem::path& folder,
                                                   RecordAccess access = READ_AND_WRITE);

}  // namespace zemlo
