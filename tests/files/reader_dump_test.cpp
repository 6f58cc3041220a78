// A user who may read an installation but not write it prints a file while its owner works.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>

#include "tests/files/owner_at_work.h"
#include "tests/files/reader_run.h"

namespace zemlo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;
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
// which the owner's programs could not use, and without the log's files it is refused at once, in
// words that fit the mode: on a file share the owner's next opening does without them.
TEST_F(ReaderDumpTest, MakesNoFileAndIsRefusedWhereTheLogIsMissing) {
  struct Case {
    bool on_file_share;
    std::string told;
    std::string not_told;
  };
  for (const Case& each : {
           Case{false, "only once zemlo.db-wal and zemlo.db-shm are there", "network = true"},
           {true, "only once somebody who may write it has opened it since network = true was set",
            "zemlo.db-wal"},
       }) {
    SCOPED_TRACE(each.told);
    make_installation(each.on_file_share ? "shared" : "local");
    load({account_line('A', 1, "As loaded")});
    for (const char* log_file : {"zemlo.db-wal", "zemlo.db-shm"}) fs::remove(folder / log_file);
    if (each.on_file_share) share_on_network();  // nobody has opened it since
    set_modes(folder, fs::perms{0777}, fs::perms{0644});
    const std::map<std::string, uid_t> before = owners_of_files(folder);

    const ChildRun refused = run_as_reader({"dump", folder, "GLACCTNN"}, sample);
    EXPECT_EQ(refused.status, EXIT_FAILURE);
    EXPECT_THAT(refused.errors, HasSubstr(each.told));
    EXPECT_THAT(refused.errors, Not(HasSubstr(each.not_told)));
    EXPECT_THAT(refused.errors, Not(HasSubstr("damaged")));
    EXPECT_EQ(refused.output, "");
    EXPECT_EQ(owners_of_files(folder), before);

    load({account_line('A', 2, "Saved by the owner")});
    const std::map<std::string, uid_t> after_the_owner = owners_of_files(folder);
    const ChildRun dumped = run_as_reader({"dump", folder, "GLACCTNN"}, sample);
    EXPECT_EQ(dumped.status, EXIT_SUCCESS) << dumped.errors;
    EXPECT_EQ(lines_of(dumped.output).size(), 2);
    EXPECT_EQ(owners_of_files(folder), after_the_owner);
  }
}

bool journal_holds_a_written_save(const fs::path& journal) {
  char first = 0;
  return std::ifstream(journal).get(first) && first != 0;
}

// Ends the process in the middle of a save, once the save has begun to write the database itself,
// as a writer that is killed there does. On a file share that leaves a journal that only a writer
// can play back.
[[noreturn]] void stop_in_the_middle_of_a_save(const fs::path& folder) {
  constexpr int MOST = 200'000;
  constexpr int BETWEEN_LOOKS = 1'000;
  Owner owner(folder, 10s, /*on_file_share=*/true);
  [[maybe_unused]] const Transaction save = owner.begin_save();
  for (int number = 0; number < MOST; ++number) {
    if (owner.insert(account_line('S', number, "Never saved")) != STATUS_SUCCESS) break;
    if (number % BETWEEN_LOOKS == 0 && journal_holds_a_written_save(folder / "zemlo.db-journal")) {
      _exit(EXIT_SUCCESS);
    }
  }
  _exit(EXIT_FAILURE);
}

bool save_was_cut_short(const fs::path& folder) {
  std::fflush(nullptr);
  const pid_t writer = fork();
  if (writer == 0) stop_in_the_middle_of_a_save(folder);
  int ending = 0;
  return writer > 0 && waitpid(writer, &ending, 0) == writer && WIFEXITED(ending) &&
         WEXITSTATUS(ending) == EXIT_SUCCESS;
}

// The reader cannot undo the save, and is told who can: it needs no further right. It is told so
// at once, or when it meets the save in the middle of its dump.
TEST_F(ReaderDumpTest, IsToldThatAWriterMustUndoASaveThatWasCutShort) {
  share_on_network();
  const std::vector<std::string> standing = account_lines('A', 0, 20'000, "As loaded");
  load(standing);
  set_modes(folder, fs::perms{0755}, fs::perms{0644});
  for (const bool in_the_middle : {false, true}) {
    SCOPED_TRACE(in_the_middle ? "in the middle of the dump" : "at once");
    if (!in_the_middle) {
      ASSERT_TRUE(save_was_cut_short(folder));
    }
    ReaderRun dumping({"dump", folder, "GLACCTNN"}, sample);
    if (in_the_middle) {
      EXPECT_THAT(dumping.read_printed(4096), Not(IsEmpty()));
      ASSERT_TRUE(save_was_cut_short(folder));
    }
    const ChildRun end = dumping.finish();
    EXPECT_EQ(end.status, EXIT_FAILURE);
    if (!in_the_middle) {
      EXPECT_EQ(end.output, "");
    }
    EXPECT_THAT(end.errors, HasSubstr("A save that was cut short is still to be undone. Somebody "
                                      "who may write the installation undoes it by opening it "
                                      "once, with any program or zemlo-files command."));
    for (const char* wrong : {"protected", "damaged", "zemlo.db-wal", "right to"}) {
      EXPECT_THAT(end.errors, Not(HasSubstr(wrong)));
    }
    EXPECT_EQ(dump("GLACCTNN").size(), standing.size());  // the owner undoes it
  }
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
