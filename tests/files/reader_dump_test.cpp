// A user who may read an installation but not write it prints a file while its owner works.
#include <unistd.h>

#include <map>
#include <set>

#include "tests/files/owner_at_work.h"
#include "tests/files/reader_run.h"

namespace zemlo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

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
