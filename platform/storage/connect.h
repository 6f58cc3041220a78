#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/storage/database.h"

namespace zemlo {

// EXTRA also waits for the removal of a rollback journal, which is what commits in network mode.
// A small cache and no mapping keep memory the same for a file of any size.
constexpr const char* CONNECTION_SETTINGS =
    "PRAGMA synchronous = EXTRA; PRAGMA cache_size = -2000; PRAGMA mmap_size = 0;"
    "PRAGMA journal_size_limit = 8388608";

struct ConnectOptions {
  bool network_mode = false;
  bool may_create = false;  // not when read_only
  // Only reads. Without the right to write, it takes part in the writers' locking through the log
  // files that they keep, and makes no file.
  bool read_only = false;
  std::chrono::milliseconds patience;
};

// Opens an installation's database, with the journal that the network mode calls for and with
// every commit waiting for the disk. Throws RunTimeError.
std::unique_ptr<Database> connect(const std::filesystem::path& folder,
                                  const ConnectOptions& options);

}  // namespace zemlo
