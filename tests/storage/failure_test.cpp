// A failure is never "not found" and never a success.
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "platform/storage/database.h"
#include "platform/storage/database_record_manager.h"
#include "tests/storage/processes.h"
#include "tests/storage/test_file.h"

namespace zemlo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

// Makes the call itself, with the buffer and call block as the caller left them, and then looks at
// its status, its error number and a part of its reason. What a caller sets therefore stays in
// force for the next expectation too.
void expect_failure(TestFile& file, FileOperation operation, ErrorNumber number,
                    const std::string& reason) {
  EXPECT_EQ(file(operation), STATUS_FAILED);
  EXPECT_EQ(file.call.file_error, number);
  EXPECT_THAT(file.call.error_reason, HasSubstr(reason));
}

class FailureTest : public StorageTest {
 protected:
  // Uses a connection of its own that lives for one statement, so the record manager is not told
  // of the change.
  void tamper(const std::string& sql) { Database(database_path(), 0ms).execute(sql); }

  // Runs `work` in a process whose files cannot grow beyond 256 KB.
  void with_small_disk(const std::function<void()>& work) {
    // No database may be open across the fork, so `work` has to open its files again in the child.
    records->close_all_files();
    EXPECT_TRUE(succeeded(start_process([&] {
      const rlimit limit{.rlim_cur = 1 << 18, .rlim_max = 1 << 18};
      // A failed assertion leaves the lambda, so `work` never runs without the limit. The limit
      // ends with the child.
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
      work();
    })));
  }
};

TEST(MissingDatabaseTest, OnlyASoundCreateMakesOne) {
  const TemporaryFolder folder;
  Colleague clerk(folder.path());
  expect_failure(clerk.file, OP_OPEN, ERROR_FILE_NOT_FOUND, "zemlo.db is missing");
  for (const char* name : {"", "APINV../", "A;DROP", "APINV B"}) {
    clerk.file.call.file_name = name;
    expect_failure(clerk.file, OP_CREATE, ERROR_BAD_FILE_NAME, "letters and digits");
  }
  // Replaces the whole call block, so that the bad name is gone and the index header is the only
  // thing left to refuse.
  clerk.file.call = {.file_name = "TEST", .index_header = "nonsense"};
  expect_failure(clerk.file, OP_CREATE, ERROR_BAD_CALL, "not sound");
  // SQLite can create a database just by opening it, so this also shows that the failed open left
  // no empty file behind.
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(FailureTest, ACallThatDoesNotFitTheFileIsRefused) {
  file.call.key_number = 1;
  expect_failure(file, OP_GET_FIRST, ERROR_BAD_CALL, "no key 1");
  // These are 17 bytes for a file of 8. The buffer stays as it is, which is why the open below is
  // refused as well.
  file.buffer = "too long a record";
  expect_failure(file, OP_INSERT, ERROR_BAD_CALL, "records of 8 bytes");
  expect_failure(file, OP_OPEN, ERROR_BAD_CALL, "records of 8 bytes");
}

TEST_F(FailureTest, AMissingTableIsAMissingFile) {
  tamper("DROP TABLE file_TEST");
  // The handle was open before the table went, so to it the file is damaged. A new open finds no
  // such file at all.
  expect_failure(file, OP_GET_EQUAL, ERROR_FILE_DAMAGED, "no such table");
  expect_failure(file, OP_OPEN, ERROR_FILE_NOT_FOUND, "TEST is missing");
}

TEST_F(FailureTest, ATruncatedOrOverwrittenDatabaseIsDamaged) {
  file.fill(1000);
  // The database has to be let go before it is cut from outside, and its size is only settled once
  // the log has been written back.
  records->close_all_files();
  const std::uintmax_t size = fs::file_size(database_path());
  // The cuts grow deeper, because resizing to a larger size would fill up with zeros instead. 50
  // bytes end inside SQLite's header of 100, and an empty file is one that SQLite itself would
  // take for a new database.
  for (const std::uintmax_t cut :
       {size - 100, size - 4096, std::uintmax_t{50}, std::uintmax_t{0}}) {
    fs::resize_file(database_path(), cut);
    expect_failure(file, OP_OPEN, ERROR_FILE_DAMAGED, "restore a backup");
    // A refused open must leave the file as it found it, neither mended nor made anew.
    EXPECT_EQ(fs::file_size(database_path()), cut);
  }
  std::ofstream(database_path()) << std::string(8192, 'x');
  expect_failure(file, OP_OPEN, ERROR_FILE_DAMAGED, "not a database");
  expect_failure(file, OP_CREATE, ERROR_FILE_DAMAGED, "not a database");
}

TEST_F(FailureTest, AScanStopsExactlyAtADamagedRecord) {
  file.fill(100);
  // The first is too short for a record of 8 bytes. The second has the right length but holds the
  // key of another record. Records count from 0000 and positions from 1, so position 43 holds
  // 0042.
  for (const std::string bytes : {"0042", "0007 bad"}) {
    tamper("UPDATE file_TEST SET record = CAST('" + bytes + "' AS BLOB) WHERE position = 43");
    file(OP_GET_FIRST);
    for (int step = 0; step < 41; ++step) ASSERT_EQ(file(OP_GET_NEXT), STATUS_SUCCESS);
    expect_failure(file, OP_GET_NEXT, ERROR_FILE_DAMAGED, "A record of the file TEST");
    // The first read gives 0000 and 41 steps lead to 0041. The failed step must leave that last
    // good record in the buffer.
    EXPECT_EQ(file.buffer, "0041    ");
  }
}

TEST_F(FailureTest, AReadOnlyDatabaseIsRefusedAtOnce) {
  constexpr uid_t nobody = 65534;
  records->close_all_files();
  // The folder is opened to everyone so that only the mode of the database itself can be the cause
  // of the refusal.
  fs::permissions(folder.path(), fs::perms::all);
  for (const fs::perms mode : {fs::perms{0444}, fs::perms::none}) {
    fs::permissions(database_path(), mode);
    EXPECT_TRUE(succeeded(start_process([this] {
      // Root may pass over file modes, so a test run by root gives up its rights first. That
      // cannot be undone, hence the child.
      ASSERT_TRUE(geteuid() != 0 || setuid(nobody) == 0);
      expect_failure(file, OP_OPEN, ERROR_PERMISSION_DENIED, "protected");
    })));
  }
}

TEST_F(FailureTest, AFullDiskRefusesTheWriteAndKeepsTheEarlierOnes) {
  with_small_disk([this] {
    file(OP_OPEN);
    std::size_t saved = 0;
    // The bound of 1000 ends the loop even if the limit never takes hold. The insert that failed
    // is then repeated below and must fail for the same reason.
    while (saved < 1000 && file(OP_INSERT, code(static_cast<int>(saved))) == STATUS_SUCCESS)
      ++saved;
    expect_failure(file, OP_INSERT, ERROR_DISK_FULL, "disk is full");
    EXPECT_EQ(file.all_records().size(), saved);
  });
}

TEST_F(FailureTest, NothingLandsOfATransactionThatFilledTheDisk) {
  with_small_disk([this] {
    // Five records of 60,000 bytes make 300,000, more than the 262,144 that a file may have here.
    // The key allows equal values, so the same buffer can be inserted again and again.
    TestFile large(*records, false, {60000, {{{{0, 4}}, true}}});
    large.call.file_name = "LARGE";
    large(OP_CREATE);
    file(OP_OPEN);
    Transaction transaction(*records);
    for (int count = 0; count < 1000 && large.call.file_error == ERROR_NONE; ++count) {
      large(OP_INSERT);
    }
    EXPECT_EQ(large.call.file_error, ERROR_DISK_FULL);
    // Once a write has failed the whole transaction is lost: even a small insert into another file
    // is refused, and the commit throws.
    EXPECT_EQ(file(OP_INSERT, "LATE"), STATUS_FAILED);
    EXPECT_THROW(transaction.commit(), RunTimeError);
  });
  // Back in the parent, where no limit holds, so an empty file means that nothing was kept.
  file(OP_OPEN);
  EXPECT_THAT(file.all_records(), testing::IsEmpty());
}

TEST_F(FailureTest, ALockIsWaitedForOnlySoLong) {
  DatabaseRecordManager impatient(folder.path(), 20ms);
  TestFile on_a_share(impatient, true);
  expect_failure(on_a_share, OP_OPEN, ERROR_FILE_BUSY, "Try again");

  TestFile waiting(impatient);
  ASSERT_EQ(waiting(OP_OPEN), STATUS_SUCCESS);
  {
    // Holds the write lock until the end of the block, longer than the 20 ms that the other
    // manager waits.
    const Transaction holding_the_lock(*records);
    expect_failure(waiting, OP_INSERT, ERROR_FILE_BUSY, "Try again");
    EXPECT_THROW(Transaction{impatient}, RunTimeError);
  }
  // The same handle works again without being reopened, and the error of the earlier call is
  // cleared.
  EXPECT_EQ(waiting(OP_INSERT), STATUS_SUCCESS);
  EXPECT_EQ(waiting.call.file_error, ERROR_NONE);
}

}  // namespace
}  // namespace zemlo
