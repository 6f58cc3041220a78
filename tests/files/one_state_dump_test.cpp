// A dump prints one state of a file while the clerks go on saving, whoever prints it and in either
// mode, and what it prints loads again.
#include <algorithm>
#include <set>

#include "tests/files/owner_at_work.h"
#include "tests/files/reader_run.h"

namespace zemlo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

struct Dumper {
  std::string name;  // also of its installation's folder
  RunAs who;
  bool on_file_share;
};

const Dumper OWNER{"owner", RunAs::OWNER, false};
const Dumper READER{"reader", RunAs::READER, false};
const Dumper OWNER_ON_FILE_SHARE{"owner_on_file_share", RunAs::OWNER, true};
const Dumper READER_ON_FILE_SHARE{"reader_on_file_share", RunAs::READER, true};

class OneStateDumpTest : public ReaderDumpTest {
 protected:
  // The standing accounts in an installation of the dumper's own, which begins to print them.
  ReaderRun start_dump(const Dumper& dumper, const std::vector<std::string>& standing) {
    make_installation(dumper.name);
    if (dumper.on_file_share) share_on_network();
    load(standing);
    if (dumper.who == RunAs::READER) set_modes(folder, fs::perms{0555}, fs::perms{0444});
    return {{"dump", folder, "GLACCTNN"}, sample, "", dumper.who};
  }

  // On a file share a save may wait for the moment in which the dump reads a few records.
  Owner owner_beside(const Dumper& dumper) const {
    return Owner(folder, dumper.on_file_share ? 10s : 0s, dumper.on_file_share);
  }

  void expect_each_key_once_and_loadable(const std::string& printed) {
    std::set<std::string> keys;
    for (const std::string& line : lines_of(printed)) {
      EXPECT_TRUE(keys.insert(key_of_line(line)).second) << "printed twice: " << line;
    }
    const fs::path elsewhere = parent.path() / "empty";
    fs::remove_all(elsewhere);
    ASSERT_EQ(run({"init", elsewhere}), 0) << errors;
    EXPECT_EQ(run({"load", elsewhere, "GLACCTNN"}, printed), 0) << errors;
  }
};

// Records that the dump has printed are removed and stored again, as F3 and then F1 of the same
// payment do, or a delete and a load of the same line, and new ones are saved. The dump prints the
// file as it stood when it began.
TEST_F(OneStateDumpTest, RecordsItPrintedThatAreStoredAgainComeOnce) {
  const std::vector<std::string> standing = account_lines('A', 0, 6'000, "As loaded");
  for (const Dumper& dumper : {OWNER, READER, OWNER_ON_FILE_SHARE, READER_ON_FILE_SHARE}) {
    SCOPED_TRACE(dumper.name);
    ReaderRun dumping = start_dump(dumper, standing);
    std::string printed = dumping.read_printed(4096);
    Owner owner = owner_beside(dumper);
    for (int round = 0;; ++round) {
      const std::string piece = dumping.read_printed(4096);
      if (piece.empty()) break;
      printed += piece;
      const std::vector<std::string> lines = lines_of(printed);
      const auto complete = static_cast<std::size_t>(std::ranges::count(printed, '\n'));
      const std::string& latest = lines.at(complete - 1);
      ASSERT_EQ(owner.remove(latest), STATUS_SUCCESS) << owner.why();
      ASSERT_EQ(owner.insert(latest), STATUS_SUCCESS) << owner.why();
      const std::string added = account_line('N', round, "Saved during the dump");
      ASSERT_EQ(owner.insert(added), STATUS_SUCCESS) << owner.why();
      if (round % 5 == 0) {
        const std::string& earlier = lines.at(complete / 2);
        ASSERT_EQ(owner.remove(earlier), STATUS_SUCCESS) << owner.why();
        load({earlier});
      }
    }
    const ChildRun end = dumping.finish();
    EXPECT_EQ(end.status, EXIT_SUCCESS) << end.errors;
    printed += end.output;
    expect_each_key_once_and_loadable(printed);
    EXPECT_EQ(lines_of(printed), standing);
  }
}

// The owner moves the key of a record that the dump has printed to one that it has yet to print.
// On a file share the dump cannot go back to the state that it began with, and rather than print
// the key twice it stops and says why.
TEST_F(OneStateDumpTest, AKeyGivenToAnotherRecordComesOnce) {
  const std::vector<std::string> standing = account_lines('A', 0, 6'000, "As loaded");
  const std::string& first = standing.front();
  const std::string& last = standing.back();
  struct Case {
    Dumper dumper;
    int status;
    std::string told;
    std::size_t printed;  // of the standing accounts, from the first
  };
  for (const Case& each : {
           Case{READER, EXIT_SUCCESS, "", standing.size()},
           {READER_ON_FILE_SHARE, EXIT_FAILURE,
            "The records of GLACCTNN cannot be printed: a key that was printed already was given "
            "to another record meanwhile. Try again.",
            standing.size() - 1},
       }) {
    SCOPED_TRACE(each.dumper.name);
    ReaderRun dumping = start_dump(each.dumper, standing);
    std::string printed = dumping.read_printed(4096);
    Owner owner = owner_beside(each.dumper);
    ASSERT_EQ(owner.replace(first, account_line('M', 0, "Moved away")), STATUS_SUCCESS)
        << owner.why();
    ASSERT_EQ(owner.replace(last, key_of_line(first) + "Moved here"), STATUS_SUCCESS)
        << owner.why();
    const ChildRun end = dumping.finish();
    EXPECT_EQ(end.status, each.status) << end.errors;
    EXPECT_THAT(end.errors, HasSubstr(each.told));
    printed += end.output;
    expect_each_key_once_and_loadable(printed);
    EXPECT_EQ(lines_of(printed), std::vector(standing.begin(), standing.begin() + each.printed));
  }
}

}  // namespace
}  // namespace zemlo
