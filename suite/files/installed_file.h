#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/data_file.h"

namespace zemlo {

// Also true of one that is only begun.
bool holds_installation(const std::filesystem::path& folder);

// One data file of an installation, not yet open, with no module gate in the way.
class InstalledFile {
 public:
  // Throws std::runtime_error for an unknown name, a folder that is no installation, or bad
  // settings; for writing, for a database that this user may not change; and for reading, for a
  // user's file that no program has made yet.
  InstalledFile(const std::filesystem::path& folder, const std::string& whole_name,
                RecordAccess access);

  DataFile& operator*() { return file_; }
  DataFile* operator->() { return &file_; }

 private:
  const FileDescription& description_;
  HandoverBlock handover_;
  std::unique_ptr<RecordManager> records_;
  FileAccess access_;
  std::string buffer_;
  DataFile file_;
};

}  // namespace zemlo
