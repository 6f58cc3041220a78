// Whatever is wrong around the real programs, a person is told what to do and no record is lost.
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <fstream>
#include <functional>

#include "platform/chaining/parcel.h"
#include "platform/storage/database.h"
#include "tests/support/keystrokes.h"
#include "tests/support/shell.h"
#include "tests/support/tmux_session.h"
#include "tests/system/agency.h"

namespace zemlo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Screens are told apart by text: this shows that the menu is up, and the next one that LUMBERIS
// is ready for a key.
constexpr std::string_view MENU = "Accounting constants";
constexpr std::string_view TOP_BAR = "<F1>=Add";
constexpr std::string_view VENDORS_LETTER = "K";

// Less than one page of the database, which makes every write to it fail.
constexpr rlim_t FULL_DISK_BYTES = 2048;

// A file that cannot be opened gives an empty string, not an error.
std::string bytes_in(const fs::path& file) {
  std::ifstream input(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(input), {}};
}

// The same 1000 bytes on each call, starting with 27, 64, 101. As 37 is odd, the first 256 of them
// take each byte value once, so control codes, NUL and line feeds are all among them.
std::string garbage() {
  std::string bytes;
  for (int count = 0; count < 1000; ++count) bytes += static_cast<char>(count * 37 + 27);
  return bytes;
}

// Root may write to any file, unless it gives up that right.
std::vector<std::string> bound_by_file_modes(std::vector<std::string> command) {
  if (geteuid() != 0) return command;
  // At an exec, root gains what is in either the bounding or the inheritable set, so the
  // capability has to leave both. The command follows setpriv's options with its own arguments
  // unchanged.
  command.insert(command.begin(),
                 {"/usr/bin/setpriv", "--bounding-set=-dac_override", "--inh-caps=-dac_override"});
  return command;
}

// In Add, up to the key that saves.
testing::AssertionResult enter_vendor(TmuxSession& clerk, std::string_view code) {
  return clerk.type(keystrokes(concat(code, " Enter Inkwell F9 PR F9 N"))).wait_for("Inkwell");
}

testing::AssertionResult add_vendor(TmuxSession& clerk, std::string_view code) {
  testing::AssertionResult entered = enter_vendor(clerk, code);
  // The name leaving the screen is the sign that the save went through. That means something only
  // once the name has been there, so a failed entry is returned without pressing F9.
  return entered ? clerk.press(Key::F9).wait_until_gone("Inkwell") : entered;
}

// The window breaks its lines where it likes.
std::string error_text(const TmuxSession& clerk) {
  EXPECT_TRUE(clerk.wait_for("Press <Esc>"));
  std::istringstream screen(clerk.screen());
  std::string text;
  for (std::string line; std::getline(screen, line);) {
    const std::size_t first = line.find("║ ");
    const std::size_t last = line.rfind("║");
    // Keeps what stands between the outermost borders: "║ Ask your ║" adds "Ask your ". A line
    // without a border gives npos twice and one with a single border gives the same position
    // twice, so both are skipped. The border takes several bytes, hence the search for the space
    // after it. Joining with one space lets a phrase match across a line break.
    if (first < last) text += concat(trim(line.substr(0, last).substr(line.find(' ', first))), " ");
  }
  return text;
}

// The first Esc must lead from the message to the menu, and the second must end the menu with
// status 0. A failed ASSERT leaves only this function, so the calling test goes on.
void expect_error_and_way_out(TmuxSession& clerk, const std::string& advice) {
  EXPECT_THAT(error_text(clerk), HasSubstr(advice));
  ASSERT_TRUE(clerk.press(Key::ESC).wait_for(MENU));
  EXPECT_EQ(clerk.press(Key::ESC).wait_for_exit(), 0);
  EXPECT_TRUE(clerk.terminal_is_restored());
}

class HostileDiskTest : public testing::TestWithParam<bool> {
 protected:
  // Also brings the database into the mode under test.
  Agency agency{GetParam()};
  // What the file held before the test did anything, to compare with afterwards. It is read
  // through the agency, which therefore has to be declared first.
  const std::string vendors = agency.dump("APVENDOR");
  const std::vector<std::string> command{ZEMLO_BIN_DIR "/QUENTARO", agency.path(), "LUMBERIS"};
};

TEST_P(HostileDiskTest, ADiskThatFillsRefusesTheSaveAndKeepsTheEarlierOnes) {
  TmuxSession clerk(command);
  ASSERT_TRUE(clerk.wait_for(TOP_BAR));
  ASSERT_TRUE(add_vendor(clerk.press(Key::F1), "KEPT"));
  const rlimit full{.rlim_cur = FULL_DISK_BYTES, .rlim_max = FULL_DISK_BYTES};
  // The limit falls on the running program only after KEPT is saved. A write that starts beyond it
  // raises SIGXFSZ, which kills by default, so the program must also survive that signal to show
  // its message.
  ASSERT_EQ(prlimit(clerk.process(), RLIMIT_FSIZE, &full, nullptr), 0);
  ASSERT_TRUE(enter_vendor(clerk, "LATE"));
  expect_error_and_way_out(clerk.press(Key::F9), "make room");

  // A save puts the vendor into both files, so LATE in either one would be half a save.
  for (const char* file : {"APVENDOR", "KVVENDOR"}) {
    EXPECT_THAT(agency.dump(file), AllOf(HasSubstr("KEPTInkwell"), Not(HasSubstr("LATE"))));
  }
  EXPECT_TRUE(agency.database_is_sound());
}

TEST_P(HostileDiskTest, ALoadOntoAFullDiskSaysSoAndLoadsNothing) {
  // The limit holds for this shell and what it starts, not for the test itself. The status of a
  // pipeline is that of its last command, here the load.
  const ShellResult load =
      run_shell(concat("ulimit -f 1; echo LATE | ", shell_word(ZEMLO_BIN_DIR "/zemlo-files"),
                       " load ", shell_word(agency.path().native()), " APVENDOR"));
  EXPECT_EQ(load.status, 1);
  EXPECT_THAT(load.output, HasSubstr("make room"));
  EXPECT_EQ(agency.dump("APVENDOR"), vendors);
}

TEST_P(HostileDiskTest, AReadOnlyDatabaseOrFolderIsRefusedBeforeAnythingIsTyped) {
  for (const fs::path& path : {agency.database(), agency.path()}) {
    SCOPED_TRACE(path);
    const fs::perms mode = fs::status(path).permissions();
    // Takes the write bits from everyone, so 0644 becomes 0444. The old mode is put back before
    // the dump and before the next round.
    fs::permissions(path, fs::perms{0222}, fs::perm_options::remove);
    TmuxSession clerk(bound_by_file_modes(command));
    expect_error_and_way_out(clerk, "the right to change them");
    fs::permissions(path, mode);
    EXPECT_EQ(agency.dump("APVENDOR"), vendors);
  }
}

TEST_P(HostileDiskTest, ADatabaseCutShortIsLeftAsItIs) {
  const std::string whole = bytes_in(agency.database());
  // The sizes must go down: each cut starts from the file the last one left, and growing it again
  // would fill it with zeros. Size 0 checks that an empty file is not taken for a new database and
  // filled.
  for (const std::size_t size : {whole.size() - 1, whole.size() / 2, std::size_t{0}}) {
    SCOPED_TRACE(size);
    fs::resize_file(agency.database(), size);
    TmuxSession clerk(command);
    expect_error_and_way_out(clerk, "restore a backup");
    EXPECT_TRUE(bytes_in(agency.database()) == whole.substr(0, size));
  }
}

INSTANTIATE_TEST_SUITE_P(NetworkMode, HostileDiskTest, testing::Bool());

// With a copy of the installed tree, which a test may damage.
class HostileSurroundingsTest : public testing::Test {
 protected:
  // The copies keep the layout of the installed tree, with the help file under share beside bin.
  // The paths used here are members, set before this body runs.
  HostileSurroundingsTest() {
    fs::create_directories(help.parent_path());
    fs::copy_file(ZEMLO_SOURCE_DIR "/help/LUMBERIS.HLP", help);
    fs::create_directories(bin);
    for (const char* name : {"QUENTARO", "LUMBERIS"}) {
      fs::copy_file(fs::path(ZEMLO_BIN_DIR) / name, bin / name);
    }
  }

  Agency agency;
  // Must stay above the paths and the command below, which are built from it in order of
  // declaration.
  TemporaryFolder tree;
  const fs::path bin = tree.path() / "bin";
  const fs::path help = tree.path() / "share/zemlo/help/LUMBERIS.HLP";
  const std::vector<std::string> command{bin / "QUENTARO", agency.path(), "LUMBERIS"};
};

TEST_F(HostileSurroundingsTest, AMissingDataFileIsNamedAndNotMadeAfresh) {
  // The connection is a temporary, gone at the end of this statement and so before the program
  // starts.
  Database(agency.database(), {}).execute("DROP TABLE file_KVVENDOR");
  TmuxSession clerk(command);
  EXPECT_THAT(error_text(clerk), HasSubstr("The file KVVENDOR is missing. Ask your administrator"));
  ASSERT_TRUE(clerk.press(Key::ESC).wait_for(MENU));
  EXPECT_THROW(agency.dump("KVVENDOR"), std::runtime_error);

  // Now the whole database goes while the menu is still open, and choosing the vendors there must
  // not create a new one.
  fs::remove(agency.database());
  expect_error_and_way_out(clerk.type(VENDORS_LETTER), "zemlo.db is missing. Ask your");
  EXPECT_FALSE(exists(agency.database()));
}

TEST_F(HostileSurroundingsTest, WorkGoesOnWithoutAUsableHelpFile) {
  // Both rounds share one agency, so each adds a vendor with a code of its own.
  const auto ask_and_go_on = [this](const char* finding, const char* vendor) {
    TmuxSession clerk(command);
    ASSERT_TRUE(clerk.wait_for(TOP_BAR));
    ASSERT_TRUE(clerk.type("?").wait_for(concat("LUMBERIS.HLP is ", finding, ". You can go on")));
    ASSERT_TRUE(clerk.press(Key::ESC).wait_until_gone("LUMBERIS.HLP"));
    ASSERT_TRUE(add_vendor(clerk.press(Key::F1), vendor));
    EXPECT_THAT(agency.dump("APVENDOR"), HasSubstr(concat(vendor, "Inkwell")));
  };
  std::ofstream(help) << garbage();
  ask_and_go_on("damaged", "INK1");
  fs::remove(help);
  ask_and_go_on("missing", "INK2");
}

TEST_F(HostileSurroundingsTest, AGarbledHandoverBlockSendsTheClerkToTheMenu) {
  fs::rename(bin / "LUMBERIS", bin / "real");
  // The script writes a stray byte to the descriptor of the handover block, then becomes the real
  // program, which inherits that descriptor. The stream is a temporary, so the script is closed
  // before anything runs it.
  std::ofstream(bin / "LUMBERIS") << "#!/bin/bash\nprintf x >&" << HANDOVER_SLOT << "\nexec "
                                  << shell_word((bin / "real").native()) << "\n";
  fs::permissions(bin / "LUMBERIS", fs::perms::owner_all);
  TmuxSession clerk(command);
  EXPECT_THAT(error_text(clerk), HasSubstr("Start it from the menu: QUENTARO"));
  EXPECT_EQ(clerk.press(Key::ESC).wait_for_exit(), 1);
  EXPECT_TRUE(clerk.terminal_is_restored());
}

TEST_F(HostileSurroundingsTest, GarbledSettingsAreNamedAndNotTakenForTheDefaults) {
  // The first line is valid and the garbage starts on the second, so a program that skipped what
  // it could not read would still find a setting.
  std::ofstream(agency.path() / "zemlo.toml") << "network = true\n" << garbage();
  for (const ShellResult& run : {run_executable("QUENTARO", {agency.path()}),
                                 run_executable("zemlo-files", {"dump", agency.path(), "JOB"})}) {
    EXPECT_EQ(run.status, 1);
    // The pattern must match the whole output: one line of printable ASCII, with none of the
    // garbage's control bytes echoed.
    EXPECT_THAT(run.output, testing::MatchesRegex("[ -~]*zemlo.toml, line [0-9]+: [ -~]*\n"));
  }
}

TEST_F(HostileSurroundingsTest, ControlCodesInARecordReachTheTerminalAsGlyphs) {
  // Stored as Esc [ 2 J, a bell, a line feed, a return and a shift to another character set.
  const std::string name = "←[2J•◙♪♫⌂¢¥█";
  agency.load("APVENDOR", "ODD " + name);
  TmuxSession clerk(command);
  ASSERT_TRUE(clerk.wait_for(TOP_BAR));
  ASSERT_TRUE(clerk.type(keystrokes("F4 ODD F9")).wait_for("<F2>=Chg"));
  EXPECT_THAT(clerk.row(5), testing::EndsWith(name));
  // Had the stored Esc [ 2 J reached the terminal as a code, it would have cleared the screen and
  // this heading with it.
  EXPECT_THAT(clerk.row(1), HasSubstr("VENDOR RECORD"));
}

TEST_F(HostileSurroundingsTest, AMissingNextProgramIsNamedAndCanBeTriedAgain) {
  TmuxSession clerk(command);
  ASSERT_TRUE(clerk.wait_for(TOP_BAR));
  ASSERT_TRUE(add_vendor(clerk.press(Key::F1), "KEPT"));
  // This Esc only leaves Add. The next one leaves LUMBERIS, which then needs the QUENTARO that has
  // been moved away.
  ASSERT_TRUE(clerk.press(Key::ESC).wait_for(TOP_BAR));
  fs::rename(bin / "QUENTARO", bin / "away");
  EXPECT_THAT(error_text(clerk.press(Key::ESC)), HasSubstr("QUENTARO is not installed"));
  ASSERT_TRUE(clerk.press(Key::ESC).wait_for("any other key to try again"));
  EXPECT_THAT(agency.dump("APVENDOR"), HasSubstr("KEPTInkwell"));

  fs::rename(bin / "away", bin / "QUENTARO");
  EXPECT_TRUE(clerk.press(Key::ENTER).wait_for(MENU));
}

TEST_F(HostileSurroundingsTest, AClosedTerminalKeepsWhatWasSavedAndSavesNothingHalfTyped) {
  const fs::path complaints = tree.path() / "complaints";
  // The trap lets the shell outlive the hangup, and unlike an ignored signal it is not passed on
  // to the programs it starts. Errors go to a file, as there will be no terminal left to read them
  // from.
  TmuxSession clerk(command, {.prelude = "trap : HUP; exec 2>" + shell_word(complaints.native())});
  ASSERT_TRUE(clerk.wait_for(TOP_BAR));
  ASSERT_TRUE(add_vendor(clerk.press(Key::F1), "KEPT"));
  // HALF is typed in full but F9 is never pressed, so closing the terminal must not file it.
  ASSERT_TRUE(enter_vendor(clerk, "HALF"));
  clerk.close_terminal();
  EXPECT_EQ(clerk.wait_for_exit(), 1);
  EXPECT_THAT(bytes_in(complaints), HasSubstr("LUMBERIS: the terminal was closed"));
  EXPECT_THAT(agency.dump("APVENDOR"), AllOf(HasSubstr("KEPTInkwell"), Not(HasSubstr("HALF"))));
}

}  // namespace
}  // namespace zemlo
