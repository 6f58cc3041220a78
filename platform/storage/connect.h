#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/storage/database.h"

namespace zemlo {

struct ConnectOptions {
  bool network_mode = false;
  bool may_create = false;
  std::chrono::milliseconds patience;
};

// Opens an installation's database, with the journal that the network mode calls for and with
// every commit waiting for the disk. Throws RunTimeError.
std::unique_ptr<Database> connect(const std::filesystem::path& folder,
                                  const ConnectOptions& options);

}  // namespace zemlo
