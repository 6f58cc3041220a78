#pragma once

#include <cstdint>
#include <string>

#include "platform/record_manager.h"

namespace zemlo {

// A record as the file held it at one moment.
struct StoredRecord {
  RecordPosition position = 0;
  std::int64_t revision = 0;
  std::string bytes;
};

}  // namespace zemlo
