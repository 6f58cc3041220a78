// A user who may read an installation but not write it prints a file while its owner works.
#include <unistd.h>

#include <map>
#include <set>
#include <sstream>

#include "platform/storage/database_record_manager.h"
#include "records/gl_account.h"
#include "tests/files/files_command_fixture.h"
#include "tests/files/reader_run.h"

namespace zemlo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

std::string account_line(char series, int number, std::string_view name) {
  GlAccountRecord account;
  account.number = concat(std::string(1, series), pad_left(std::to_string(number), 6, '0'));
  account.name = name;
  account.memo_flag = "N";
  return std::string(image_of(account));
}

std::vector<std::string> account_lines(char series, int first, int count, std::string_view name) {
  std::vector<std::string> lines;
  lines.reserve(count);
  for (int number = first; number < first + count; ++number) {
    lines.push_back(account_line(series, number, name));
  }
  return lines;
}

std::string key_of_line(std::string_view line) {
  return std::string(line.substr(0, sizeof(GlAccountRecord::number)));
}

// The owner's workstation, which saves one account at a time. It gives up at once where it would
// have to wait for a lock, so a save that succeeds has waited for nobody.
class Owner {
 public:
  explicit Owner(const fs::path& folder) : records_(folder, std::chrono::milliseconds(0)) {
    EXPECT_EQ(perform(OP_OPEN, ""), STATUS_SUCCESS) << call_.error_reason;
  }

  FileStatus insert(std::string_view record) { return perform(OP_INSERT, record); }

  FileStatus update(std::string_view record) {
    const FileStatus found = perform(OP_GET_EQUAL, record);
    return found == STATUS_SUCCESS ? perform(OP_UPDATE, record) : found;
  }

  FileStatus remove(std::string_view record) {
    const FileStatus found = perform(OP_GET_EQUAL, record);
    return found == STATUS_SUCCESS ? perform(OP_DELETE, record) : found;
  }

  // All of them or none, as a clean-up would.
  FileStatus remove_all(const std::vector<std::string>& records) {
    Transaction together(records_);
    for (const std::string& record : records) {
      if (const FileStatus status = remove(record); status != STATUS_SUCCESS) return status;
    }
    together.commit();
    return STATUS_SUCCESS;
  }

  const std::string& why() const { return call_.error_reason; }

 private:
  FileStatus perform(FileOperation operation, std::string_view record) {
    buffer_ = fit(record, static_cast<int>(sizeof(GlAccountRecord)));
    call_.operation = operation;
    call_.record_buffer = buffer_;
    records_.record_file_call(call_);
    return call_.file_status;
  }

  DatabaseRecordManager records_;
  std::string buffer_;
  FileCallBlock call_{.file_name = "GLACCTNN"};
};

class ReaderDumpTest : public FilesCommandTest {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "Only root can be the owner and another user at once.";
    ASSERT_EQ(run({"init", folder}), 0) << errors;
    fs::permissions(parent.path(), fs::perms{0755});
  }

  // Every line ever stored, by its key.
  void load(const std::vector<std::string>& lines) {
    std::string input;
    for (const std::string& line : lines) {
      input += line + '\n';
      stored_[key_of_line(line)].insert(line);
    }
    ASSERT_EQ(run({"load", folder, "GLACCTNN"}, input), 0) << errors;
  }

  std::map<std::string, std::set<std::string>> stored_;
};

std::vector<std::string> lines_of(const std::string& printed) {
  std::vector<std::string> lines;
  std::istringstream text(printed);
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

// While a reader reads the dump slowly, the owner saves a new account, changes one, removes one
// and a run of twenty, and now and then loads a thousand, so that the file is rearranged.
TEST_F(ReaderDumpTest, PrintsOnceEachRecordThatStoodThroughoutWhileTheOwnerWorks) {
  constexpr int STANDING = 20'000;
  constexpr int RUN = 20;
  constexpr int RUN_START = 8'000;
  const std::vector<std::string> standing = account_lines('A', 0, STANDING, "As loaded");
  load(standing);
  set_modes(folder, fs::perms{0555}, fs::perms{0444});  // root writes all the same

  std::set<std::string> untouched(standing.begin(), standing.end());
  // Nobody works when the dump begins.
  ReaderRun dumping({"dump", folder, "GLACCTNN"}, sample);
  std::string printed = dumping.read_printed(4096);
  Owner owner(folder);
  for (int round = 0;; ++round) {
    const std::string piece = dumping.read_printed(4096);
    if (piece.empty()) break;
    printed += piece;

    const std::string added = account_line('N', round, "Saved during the dump");
    const std::string changed = account_line('A', STANDING - 1 - round, "Changed during the dump");
    const std::string removed = account_line('A', 3 * round, "As loaded");
    const std::vector<std::string> run_removed =
        account_lines('A', RUN_START + RUN * round, RUN, "As loaded");
    ASSERT_EQ(owner.insert(added), STATUS_SUCCESS) << owner.why();
    ASSERT_EQ(owner.update(changed), STATUS_SUCCESS) << owner.why();
    ASSERT_EQ(owner.remove(removed), STATUS_SUCCESS) << owner.why();
    ASSERT_EQ(owner.remove_all(run_removed), STATUS_SUCCESS) << owner.why();
    stored_[key_of_line(added)].insert(added);
    stored_[key_of_line(changed)].insert(changed);
    untouched.erase(account_line('A', STANDING - 1 - round, "As loaded"));
    untouched.erase(removed);
    for (const std::string& line : run_removed) untouched.erase(line);
    if (round % 20 == 0) load(account_lines('L', 1000 * round, 1000, "Loaded during the dump"));
  }
  const ChildRun end = dumping.finish();
  EXPECT_EQ(end.status, EXIT_SUCCESS) << end.errors;
  printed += end.output;

  std::set<std::string> keys_printed;
  for (const std::string& line : lines_of(printed)) {
    const std::string key = key_of_line(line);
    EXPECT_TRUE(stored_[key].contains(line)) << "never stored: " << line;
    EXPECT_TRUE(keys_printed.insert(key).second) << "printed twice: " << key;
    untouched.erase(line);
  }
  EXPECT_TRUE(untouched.empty()) << untouched.size() << " left out, such as " << *untouched.begin();
}

std::map<std::string, uid_t> owners_of_files(const fs::path& folder) {
  std::map<std::string, uid_t> owners;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    struct stat status {};
    if (stat(entry.path().c_str(), &status) == 0) owners[entry.path().filename()] = status.st_uid;
  }
  return owners;
}

// The folder is open to all, but the database is the owner's. A reader makes no file of its own,
// which the owner's programs could not use, and without the log's files it is refused at once.
TEST_F(ReaderDumpTest, MakesNoFileAndIsRefusedWhereTheLogIsMissing) {
  load({account_line('A', 1, "As loaded")});
  for (const char* log_file : {"zemlo.db-wal", "zemlo.db-shm"}) fs::remove(folder / log_file);
  set_modes(folder, fs::perms{0777}, fs::perms{0644});
  const std::map<std::string, uid_t> before = owners_of_files(folder);

  const ChildRun refused = run_as_reader({"dump", folder, "GLACCTNN"}, sample);
  EXPECT_EQ(refused.status, EXIT_FAILURE);
  EXPECT_THAT(refused.errors, HasSubstr("only once zemlo.db-wal and zemlo.db-shm are there"));
  EXPECT_THAT(refused.errors, Not(HasSubstr("damaged")));
  EXPECT_EQ(refused.output, "");
  EXPECT_EQ(owners_of_files(folder), before);

  load({account_line('A', 2, "Saved by the owner")});
  const std::map<std::string, uid_t> with_logs = owners_of_files(folder);
  const ChildRun dumped = run_as_reader({"dump", folder, "GLACCTNN"}, sample);
  EXPECT_EQ(dumped.status, EXIT_SUCCESS) << dumped.errors;
  EXPECT_EQ(lines_of(dumped.output).size(), 2);
  EXPECT_EQ(owners_of_files(folder), with_logs);
}

// The reader is told which folder or file it may not read.
TEST_F(ReaderDumpTest, IsToldWhatItMayNotRead) {
  load({account_line('A', 1, "As loaded")});
  set_modes(folder, fs::perms{0755}, fs::perms{0644});
  struct Case {
    std::string name;
    std::string told;
  };
  for (const Case& each : {
           Case{"", concat("This user may not open the folder ", folder.string(), ".")},
           {"zemlo.toml", concat("This user may not read ", folder.string(), "/zemlo.toml.")},
           {"zemlo.db", "this user may not read zemlo.db."},
           {"zemlo.db-wal", "this user may not read zemlo.db-wal."},
           {"zemlo.db-shm", "this user may not read zemlo.db-shm."},
       }) {
    SCOPED_TRACE(each.name);
    const fs::path path = folder / each.name;
    const fs::perms usual = fs::status(path).permissions();
    fs::permissions(path, fs::perms::none);
    const ChildRun refused = run_as_reader({"dump", folder, "GLACCTNN"}, sample);
    fs::permissions(path, usual);
    EXPECT_EQ(refused.status, EXIT_FAILURE);
    EXPECT_THAT(refused.errors, HasSubstr(each.told));
    EXPECT_THAT(refused.errors, HasSubstr("Ask your administrator for the right to "));
  }
}

}  // namespace
}  // namespace zemlo
