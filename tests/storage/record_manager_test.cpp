/*
 * Drives the record manager through file handles and checks what a program would notice: index
 * files, permissions, search prefixes, scans and transactions. Many tests set a second handle or a
 * colleague with a connection of its own against the first, to see when a change by one reaches
 * the other. For that, scan_to brings the first to a known record and change alters a record
 * through the other.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "platform/file_exists.h"
#include "tests/storage/test_file.h"

namespace zemlo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class RecordManagerTest : public StorageTest {
 protected:
  fs::path index_path() const { return folder.path() / "TEST.IDX"; }

  // Far enough for the following records to have been read ahead.
  void scan_to(int number) {
    // The first read gives 0000, so `number` steps lead to the record of that number. The file
    // must have been filled beyond it.
    file(OP_GET_FIRST);
    for (int step = 0; step < number; ++step) file(OP_GET_NEXT);
    ASSERT_EQ(file.buffer, code(number) + "    ");
  }

  // An update needs a current record, hence the read before it. The other handle is left open at
  // that record.
  static void change(TestFile& other, int number) {
    ASSERT_EQ(other(OP_OPEN), STATUS_SUCCESS);
    ASSERT_EQ(other(OP_GET_EQUAL, code(number)), STATUS_SUCCESS);
    ASSERT_EQ(other(OP_UPDATE, code(number) + "NEWS"), STATUS_SUCCESS);
  }
};

TEST_F(RecordManagerTest, CreatingAgainKeepsTheRecordsAndMendsTheIndexFile) {
  file(OP_INSERT, "ACME");
  fs::remove(index_path());
  EXPECT_EQ(file_exists(index_path()), FILE_NOT_FOUND);

  ASSERT_EQ(file(OP_CREATE), STATUS_SUCCESS);
  EXPECT_THAT(file.all_records(), ElementsAre("ACME"));
  EXPECT_EQ(file_exists(index_path()), 0);
  std::ifstream index(index_path(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator(index), {}), file.call.index_header);

  // The same name with other keys must be refused, not taken for the file that is there.
  TestFile with_other_keys(*records, false, {8, {{{{4, 4}}}}});
  EXPECT_EQ(with_other_keys(OP_CREATE), STATUS_FAILED);
}

TEST(NewInstallationTest, EveryFileIsForTheGroupAloneWhateverTheUmask) {
  // A mask of 0 takes nothing away and 077 takes all rights from the group, yet the modes must
  // come out the same.
  for (const mode_t mask : {0, 077}) {
    const TemporaryFolder folder;
    Colleague clerk(folder.path());
    const mode_t usual_mask = umask(mask);
    clerk.file(OP_CREATE);
    // The mask belongs to the whole process, so it is put back before an expectation can fail.
    umask(usual_mask);
    for (const char* name : {"zemlo.db", "zemlo.db-wal", "zemlo.db-shm", "TEST.IDX"}) {
      EXPECT_EQ(fs::status(folder.path() / name).permissions(), fs::perms{0660}) << name;
    }
  }
}

TEST_F(RecordManagerTest, ClosingAllFilesLeavesNoDescriptorAndNoHandle) {
  const auto descriptors_in_folder = [this] {
    return std::count_if(fs::directory_iterator("/proc/self/fd"), {}, [this](const auto& link) {
      // The links in /proc name resolved paths, so the folder has to be resolved as well before
      // they are compared.
      return fs::read_symlink(link).parent_path() == fs::canonical(folder.path());
    });
  };
  file.fill(3);
  EXPECT_GT(descriptors_in_folder(), 0);
  records->close_all_files();
  EXPECT_EQ(descriptors_in_folder(), 0);

  TestFile reopened(*records);
  ASSERT_EQ(reopened(OP_OPEN), STATUS_SUCCESS);
  // Opening the file anew does not bring the old handle back to life, and closing the old one must
  // not close the new.
  EXPECT_EQ(file(OP_GET_FIRST), STATUS_FAILED);
  EXPECT_EQ(file(OP_CLOSE), STATUS_SUCCESS);
  EXPECT_EQ(reopened(OP_GET_FIRST), STATUS_SUCCESS);
}

TEST_F(RecordManagerTest, ASearchPrefixHoldsTheLeadingSegmentsThatAreFilled) {
  TestFile pairs(*records, false, {8, {{{{5, 3}, {0, 3}}}}});
  pairs.call.file_name = "PAIRS";
  pairs(OP_CREATE);
  // The key is bytes 5 to 7, then 0 to 2, so "DEF--ABC" gives "ABCDEF". A blank at either end of a
  // segment means it is not filled, while one inside, as in "A C", does no harm. The first
  // unfilled segment ends the prefix, so "DEF--AB " gives nothing although DEF is filled.
  for (const auto& [criteria, prefix] : {std::pair{"DEF--ABC", "ABCDEF"},
                                         {"DE --A C", "A C"},
                                         {" EF--ABC", "ABC"},
                                         {"DEF--AB ", ""}}) {
    pairs(OP_PREPARE_SEARCH, criteria);
    EXPECT_EQ(pairs.call.key_prefix, prefix);
  }

  for (const char* record : {"ZZZ--ABB", "MMM--ABC", "\tAA--ABC"}) pairs(OP_INSERT, record);
  // The prefix takes the place of the buffer, whose key would lie beyond all three records.
  pairs.call.key_prefix = "AB";
  pairs(OP_GET_GREATER_OR_EQUAL, "ZZZ--ZZZ");
  EXPECT_EQ(pairs.buffer, "ZZZ--ABB");
  pairs.call.key_prefix = "ABC";
  pairs(OP_GET_GREATER_OR_EQUAL, "");
  // A tab sorts before a blank, so a prefix padded with blanks would have missed this record.
  EXPECT_EQ(pairs.buffer, "\tAA--ABC");
}

TEST_F(RecordManagerTest, ThePositionIsTheCurrentRecordsAndTheKeyIsTheBuffers) {
  EXPECT_EQ(file(OP_GET_POSITION), STATUS_NO_CURRENT_RECORD);
  file(OP_INSERT, "ACME");
  // Sets the position to 0, so that the value checked below must come from the call and not from
  // the insert.
  const RecordPosition position = std::exchange(file.call.record_position, 0);

  file(OP_GET_POSITION, "BOLT");
  EXPECT_EQ(file.call.key_text, "ACME");
  EXPECT_EQ(file.call.record_position, position);
  file(OP_CURRENT_KEY);
  EXPECT_EQ(file.call.key_text, "BOLT");
}

TEST_F(RecordManagerTest, AScanSeesAnOwnWriteAtOnceAndAColleaguesAfterAMoment) {
  file.fill(100);
  TestFile second_handle(*records);
  Colleague colleague(folder.path());
  {
    // Never committed, so 0042 has its old text again after the block. Otherwise the second half
    // would pass without the colleague's change.
    Transaction quick_writes(*records);
    scan_to(41);
    change(second_handle, 42);
    file(OP_GET_NEXT);
    EXPECT_EQ(file.buffer, "0042NEWS");
  }
  scan_to(41);
  change(colleague.file, 42);
  // What was read ahead may still be served for a moment after another connection has written.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  file(OP_GET_NEXT);
  EXPECT_EQ(file.buffer, "0042NEWS");
}

TEST_F(RecordManagerTest, ATransactionNeverReadsWhatWasReadAheadBeforeIt) {
  file.fill(100);
  Colleague colleague(folder.path());
  change(colleague.file, 0);
  // Brings the colleague to 0042 before the scan, so that a single call changes it after it has
  // been read ahead, with no pause before the transaction.
  colleague.file(OP_GET_EQUAL, "0042");
  scan_to(41);
  colleague.file(OP_UPDATE, "0042NEWS");

  Transaction transaction(*records);
  file(OP_GET_NEXT);
  EXPECT_EQ(file.buffer, "0042NEWS");
  EXPECT_EQ(file(OP_UPDATE), STATUS_SUCCESS);
}

TEST_F(RecordManagerTest, ARolledBackWriteLeavesNoOpeningForAWrongOne) {
  file(OP_INSERT, "0001");
  RecordPosition rolled_back = 0;
  {
    Transaction transaction(*records);
    file(OP_UPDATE, "0001MINE");
    file(OP_INSERT, "GONE");
    rolled_back = file.call.record_position;
  }
  Colleague colleague(folder.path());
  change(colleague.file, 1);
  colleague.file(OP_INSERT, "0002");

  // The handle must be back at the version from before the transaction. If it kept that of its own
  // lost update, it could take the colleague's record for it and overwrite the news.
  EXPECT_EQ(file(OP_UPDATE, "0001MINE"), STATUS_CONFLICT);
  file.call.record_position = rolled_back;
  // The colleague's new record must not be given the position of the one rolled back, or this read
  // would find the wrong record.
  EXPECT_EQ(file(OP_GET_DIRECT), STATUS_NOT_FOUND);
  EXPECT_THAT(file.all_records(), ElementsAre("0001NEWS", "0002"));
}

TEST_F(RecordManagerTest, AFileCreatedInATransactionStandsOrFallsWithIt) {
  file.call.file_name = "WORK";
  // The rollback comes first: if it left something behind, its own expectations would fail before
  // the second round creates the file.
  for (const bool commit : {false, true}) {
    records->close_all_files();
    {
      Transaction transaction(*records);
      ASSERT_EQ(file(OP_CREATE), STATUS_SUCCESS);
      ASSERT_EQ(file(OP_INSERT, "ACME"), STATUS_SUCCESS);
      if (commit) transaction.commit();
    }
    // The index file lies outside the database, so the database's own rollback does not remove it.
    EXPECT_EQ(fs::exists(folder.path() / "WORK.IDX"), commit);
    EXPECT_EQ(file(OP_OPEN) == STATUS_SUCCESS, commit);
  }
}

}  // namespace
}  // namespace zemlo
