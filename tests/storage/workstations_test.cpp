// Real processes on one installation, in both network modes.
#include <gmock/gmock.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <random>
#include <thread>

#include "platform/storage/database.h"
#include "platform/text.h"
#include "tests/storage/processes.h"
#include "tests/storage/test_file.h"

namespace zemlo {
namespace {

class WorkstationsTest : public testing::TestWithParam<bool> {
 protected:
  // The test parameter is the network mode, so each test runs once with it and once without.
  Colleague workstation() const { return Colleague(folder.path(), GetParam()); }

  // Runs the work on 32 workstations, which all wait at a gate until the last has started.
  void run_together(const std::function<void(TestFile&, int)>& work) const {
    // Nothing is ever written to this pipe. A read from it returns 0 once every copy of the write
    // end is closed, which happens only after the last child has been started.
    std::array<int, 2> gate{};
    ASSERT_EQ(pipe(gate.data()), 0);
    std::array<pid_t, 32> children{};
    for (int number = 0; number < std::ssize(children); ++number) {
      children[number] = start_process([&] {
        // The child's own copy of the write end would keep its read waiting for ever.
        close(gate[1]);
        char nothing = 0;
        ASSERT_EQ(read(gate[0], &nothing, 1), 0);
        // The record manager is made after the gate, so that opening the database is part of the
        // contest too.
        Colleague clerk = workstation();
        work(clerk.file, number);
      });
    }
    for (const int end : gate) close(end);
    for (const pid_t child : children) EXPECT_TRUE(succeeded(child));
  }

  std::vector<std::string> stored() const {
    Colleague reader = workstation();
    EXPECT_EQ(reader.file(OP_OPEN), STATUS_SUCCESS) << reader.file.call.error_reason;
    return reader.file.all_records();
  }

  std::string pragma(const std::string& name) const {
    Database database(folder.path() / DATABASE_NAME, std::chrono::milliseconds(0));
    Statement statement(database, "PRAGMA " + name);
    Query query(statement);
    return query.next_row() ? std::string(query.bytes(0)) : "";
  }

  TemporaryFolder folder;
};

// Reads the counter and writes it back plus one. When another workstation got in between, the
// update reports a conflict and the loop reads the new value before it tries again. From
// "NEXT0041" the digits after the fourth character give 41, and "NEXT0042" is written.
void advance_counter(TestFile& file) {
  do {
    ASSERT_EQ(file(OP_GET_EQUAL, "NEXT"), STATUS_SUCCESS) << file.call.error_reason;
  } while (file(OP_UPDATE, "NEXT" + code(integer_value(file.buffer.substr(4)) + 1)) ==
           STATUS_CONFLICT);
  ASSERT_EQ(file.call.file_status, STATUS_SUCCESS) << file.call.error_reason;
}

TEST_P(WorkstationsTest, NoAdvanceOfASharedCounterIsLost) {
  {
    // Made in the other mode, so that all of them begin by changing the journal.
    Colleague installer(folder.path(), !GetParam());
    installer.file(OP_CREATE);
    installer.file(OP_INSERT, "NEXT0000");
  }
  run_together([](TestFile& file, int) {
    ASSERT_EQ(file(OP_OPEN), STATUS_SUCCESS) << file.call.error_reason;
    for (int count = 0; count < 50; ++count) advance_counter(file);
  });
  EXPECT_EQ(pragma("journal_mode"), GetParam() ? "delete" : "wal");
  // 32 workstations advancing 50 times each make 1600. A single lost update would leave less.
  EXPECT_THAT(stored(), testing::ElementsAre("NEXT1600"));
}

TEST_P(WorkstationsTest, FirstRunsAtOnceLoseNothing) {
  run_together([](TestFile& file, int number) {
    ASSERT_EQ(file(OP_CREATE), STATUS_SUCCESS) << file.call.error_reason;
    // Each process inserts its own number, so no two codes collide and all 32 must be there
    // afterwards.
    ASSERT_EQ(file(OP_INSERT, code(number)), STATUS_SUCCESS) << file.call.error_reason;
  });
  EXPECT_EQ(stored().size(), 32);
}

// Saves one record and then two together, over and over, and writes a byte for each one saved.
void write_until_killed(Colleague clerk, int first, int reports) {
  ASSERT_EQ(clerk.file(OP_OPEN), STATUS_SUCCESS);
  // At most 200 rounds of three consecutive numbers: one saved alone, then two in a transaction.
  for (int number = first; number < first + 600; number += 3) {
    ASSERT_EQ(clerk.file(OP_INSERT, code(number)), STATUS_SUCCESS);
    // The byte goes out only after the insert has succeeded, so the reader never counts more
    // records than were saved.
    ASSERT_EQ(write(reports, "1", 1), 1);
    Transaction pair(*clerk.records);
    clerk.file(OP_INSERT, code(number + 1) + "PAIR");
    clerk.file(OP_INSERT, code(number + 2) + "PAIR");
    pair.commit();
    ASSERT_EQ(write(reports, "23", 2), 2);
  }
  // A writer that gets through all its rounds waits here to be killed instead of ending normally.
  pause();
}

TEST_P(WorkstationsTest, AKilledWriterLeavesEveryWriteItReported) {
  workstation().file(OP_CREATE);
  // The fixed seed gives the same series of delays in every run.
  std::mt19937 random(1);
  std::size_t count = 0;
  for (int round = 0; round < 15; ++round) {
    std::array<int, 2> reports{};
    ASSERT_EQ(pipe(reports.data()), 0);
    const pid_t writer = start_process(
        [&] { write_until_killed(workstation(), static_cast<int>(count), reports[1]); });
    // With this copy open, the loop below would never see the end of the pipe after the writer's
    // death.
    close(reports[1]);

    std::size_t reported = 0;
    for (char report = 0; read(reports[0], &report, 1) == 1;) {
      // The first byte sets off the kill, after a delay of less than 20 ms. Later bytes are only
      // counted, including those still in the pipe when the writer dies.
      if (++reported > 1) continue;
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
      kill(writer, SIGKILL);
    }
    close(reports[0]);
    EXPECT_FALSE(succeeded(writer));
    ASSERT_GT(reported, 0);

    const std::vector<std::string> records = stored();
    // There may be more records than reports, since the kill can fall between a save and its byte.
    ASSERT_GE(records.size(), count + reported);
    // New records come as one and then two. A remainder of 0 means whole rounds and 1 means a
    // single without its pair, but 2 can only come from a split pair.
    EXPECT_NE((records.size() - count) % 3, 2) << "half of a pair was saved";
    count = records.size();
    // The codes run on from 0 without a gap, so after 7 records the last is 0006. The next round
    // starts at the count for the same reason.
    EXPECT_THAT(records.back(), testing::StartsWith(code(static_cast<int>(count) - 1)));
    EXPECT_EQ(pragma("integrity_check"), "ok");
  }
}

INSTANTIATE_TEST_SUITE_P(NetworkMode, WorkstationsTest, testing::Bool());

}  // namespace
}  // namespace zemlo
