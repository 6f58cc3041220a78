// A reader who may not write shares the writers' log, and the index of it that they keep.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "platform/storage/catalog.h"
#include "platform/storage/database.h"
#include "platform/text.h"
#include "tests/storage/processes.h"
#include "tests/storage/test_file.h"

namespace zemlo {
namespace {

using namespace std::chrono_literals;

// Where SQLite keeps the header of the log's index, and the lock that tells each newcomer whether
// somebody uses the index already.
constexpr std::size_t INDEX_HEADER_LENGTH = 136;
constexpr off_t IN_USE_LOCK = 128;

// A writer that finds nobody using the index empties it, and mends it a moment later. A reader who
// comes in between cannot mend it, and must wait for the writer as for a lock.
TEST(LogReaderTest, WaitsWhileAWriterThatHasJustComeMendsTheIndex) {
  const TemporaryFolder folder;
  {
    Colleague writer(folder.path());
    ASSERT_EQ(writer.file(OP_CREATE), STATUS_SUCCESS) << writer.file.call.error_reason;
    writer.file.fill(3);
  }
  const std::filesystem::path database = folder.path() / DATABASE_NAME;
  const int index = open(concat(database.native(), "-shm").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(index, 0);
  flock in_use{.l_type = F_RDLCK, .l_whence = SEEK_SET, .l_start = IN_USE_LOCK, .l_len = 1};
  ASSERT_EQ(fcntl(index, F_SETLK, &in_use), 0);
  const std::array<char, INDEX_HEADER_LENGTH> emptied{};
  ASSERT_EQ(pwrite(index, emptied.data(), emptied.size(), 0), std::ssize(emptied));

  const pid_t reader = start_process([&] {
    Database reading(database, 10s, READING);
    Statement count(reading, "SELECT count(*) FROM " + FileName("TEST").table());
    Query query(count);
    ASSERT_TRUE(query.next_row());
    EXPECT_EQ(query.number(0), 3);
  });
  std::this_thread::sleep_for(200ms);  // the reader is at the emptied index by now
  close(index);
  Colleague writer(folder.path());
  EXPECT_EQ(writer.file(OP_OPEN), STATUS_SUCCESS) << writer.file.call.error_reason;
  EXPECT_TRUE(succeeded(reader));
}

}  // namespace
}  // namespace zemlo
