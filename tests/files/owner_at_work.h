// Accounts that an installation's owner saves while somebody prints them.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/database_record_manager.h"
#include "tests/files/files_command_fixture.h"

namespace zemlo {

std::string account_line(char series, int number, std::string_view name);
std::vector<std::string> account_lines(char series, int first, int count, std::string_view name);
std::string key_of_line(std::string_view line);
std::vector<std::string> lines_of(const std::string& printed);

// The owner's workstation, which saves one account at a time. With no patience it gives up at
// once where it would have to wait for a lock, so a save that succeeds has waited for nobody.
class Owner {
 public:
  explicit Owner(const std::filesystem::path& folder,
                 std::chrono::milliseconds patience = std::chrono::milliseconds(0),
                 bool on_file_share = false);

  // A save that the caller may also leave undone.
  [[nodiscard]] Transaction begin_save() { return Transaction(records_); }
  FileStatus insert(std::string_view record);
  FileStatus update(std::string_view record) { return replace(record, record); }
  // Writes `record` over the one with the key of `found`, whose key it may change.
  FileStatus replace(std::string_view found, std::string_view record);
  FileStatus remove(std::string_view record);
  // All of them or none, as a clean-up would.
  FileStatus remove_all(const std::vector<std::string>& records);

  const std::string& why() const { return call_.error_reason; }

 private:
  FileStatus perform(FileOperation operation, std::string_view record);

  DatabaseRecordManager records_;
  std::string buffer_;
  FileCallBlock call_{.file_name = "GLACCTNN"};
};

// Runs only as root, who can be the owner and another user at once.
class ReaderDumpTest : public FilesCommandTest {
 protected:
  void SetUp() override;

  // A new one in a folder of that name, which becomes `folder`.
  void make_installation(const std::string& name);
  // As though it lay on a file share, from the next opening on.
  void share_on_network();

  // Every line ever stored, by its key.
  void load(const std::vector<std::string>& lines);

  std::map<std::string, std::set<std::string>> stored_;
};

}  // namespace zemlo
