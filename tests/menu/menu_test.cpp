// The real menu in a copy of the installed tree, among programs that only come back.
#include <gmock/gmock.h>
#include <unistd.h>

#include <array>
#include <fstream>

#include "platform/chaining/parcel.h"
#include "platform/text.h"
#include "tests/support/shell.h"
#include "tests/support/tmux_session.h"

namespace zemlo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::MatchesRegex;

// The tests wait for this text before they press a key, so that no key arrives before the menu is
// on the screen.
constexpr std::string_view LAST_ITEM = "Accounting constants";

// Each test gets its own small tree, with the real menu in bin and an almost empty installation
// beside it. The four scripts stand where the menu looks for its programs; DELMORAN is left out,
// and the tests of a missing program rely on that.
class MenuTest : public testing::Test {
 protected:
  MenuTest() {
    fs::create_directories(help);
    fs::create_directories(menu.parent_path());
    fs::copy_file(ZEMLO_BIN_DIR "/QUENTARO", menu);
    // Opening the stream creates the file. An empty zemlo.db is enough for the menu to take the
    // folder as an installation, while bin, which has none, is refused in the command line test.
    std::ofstream(folder.path() / "zemlo.db").flush();
    for (const char* name : {"BORVELIN", "LUMBERIS", "PELMORIS", "NOSTARIL"}) {
      const fs::path program = menu.parent_path() / name;
      // The script adds its name to a file in its current directory and then becomes the menu
      // again by exec. It passes no arguments, so whatever the menu still knows after the return
      // has not come from its command line.
      std::ofstream(program) << "#!/bin/sh\necho " << name << " >>started\n"
                             << "exec " << shell_word(menu.string()) << "\n";
      // A newly written file has no right of execution, and the menu could not start it.
      fs::permissions(program, fs::perms::owner_all);
    }
  }

  // The programs that have run with the help folder as their current directory.
  std::string started() const {
    return run_shell("cat " + shell_word((help / "started").string())).output;
  }

  // Must stay the first member: menu and help are built from its path, and members are initialised
  // in the order of their declaration.
  TemporaryFolder folder;
  fs::path menu = folder.path() / "bin/QUENTARO";
  fs::path help = folder.path() / "share/zemlo/help";
};

// Up starts NOSTARIL from a fresh menu, Down from there BORVELIN, the letter l PELMORIS with the z
// passed over, and Up from PELMORIS LUMBERIS. If the bar went back to its first place after each
// return, the last Up would give NOSTARIL again.
TEST_F(MenuTest, StartsByArrowsOrLetterAndComesBackToTheProgramJustLeft) {
  TmuxSession clerk({menu, folder.path()});
  ASSERT_TRUE(clerk.wait_for(LAST_ITEM));
  clerk.press(Key::UP).press(Key::ENTER).press(Key::DOWN).press(Key::ENTER);
  clerk.type("zl").press(Key::UP).press(Key::ENTER).press(Key::ESC);
  EXPECT_EQ(clerk.wait_for_exit(), 0);
  EXPECT_EQ(started(), "NOSTARIL\nBORVELIN\nPELMORIS\nLUMBERIS\n");
  EXPECT_TRUE(clerk.terminal_is_restored());
}

// The user from the command line wins over the one in zemlo.toml. Since PELMORIS runs before the
// menu is first shown, the wait for the menu also proves the return, and AB1 has survived the trip
// through a script that passes no arguments.
TEST_F(MenuTest, StartsANamedProgramAtOnceAndKeepsTheUser) {
  std::ofstream(folder.path() / "zemlo.toml") << "user = 'XYZ'";
  TmuxSession clerk({menu, folder.path(), "pelmoris", "--user", "AB1"});
  ASSERT_TRUE(clerk.wait_for(LAST_ITEM));
  EXPECT_THAT(clerk.row(1), HasSubstr("User AB1"));
  EXPECT_EQ(started(), "PELMORIS\n");
}

// The b chooses DELMORAN and the a is typed right behind it. Only PELMORIS is in the list of
// started programs at the end, so the a was dropped and not kept for the menu after the message.
TEST_F(MenuTest, SaysThatAProgramIsMissingAndDropsWhatWasTypedForIt) {
  TmuxSession clerk({menu, folder.path()});
  ASSERT_TRUE(clerk.wait_for(LAST_ITEM));
  ASSERT_TRUE(clerk.type("ba").wait_for("The program DELMORAN is not installed."));
  ASSERT_TRUE(clerk.type("l").wait_until_gone("is not installed"));
  EXPECT_EQ(clerk.press(Key::ESC).wait_for_exit(), 0);
  EXPECT_EQ(started(), "PELMORIS\n");
}

// Chosen in the menu, a missing program only gives a message; named on the command line, it ends
// the run with status 1.
TEST_F(MenuTest, FailsWhenTheNamedProgramIsMissing) {
  TmuxSession clerk({menu, folder.path(), "DELMORAN"});
  EXPECT_EQ(clerk.wait_for_exit(), 1);
  EXPECT_TRUE(clerk.wait_for("QUENTARO: The program DELMORAN is not installed."));
}

TEST_F(MenuTest, ABlockLostOnTheWayEndsTheRunWithTheTerminalRestored) {
  // With no space before the <, the shell reads the slot as the number of a descriptor, so the
  // menu finds /dev/null where the handed over block should be. bash also takes numbers of more
  // than one digit, which a plain sh need not.
  std::ofstream(menu.parent_path() / "PELMORIS")
      << "#!/bin/bash\nexec " << shell_word(menu.string()) << " " << HANDOVER_SLOT
      << "</dev/null\n";
  TmuxSession clerk({menu, folder.path()});
  ASSERT_TRUE(clerk.wait_for(LAST_ITEM));
  EXPECT_EQ(clerk.type("l").wait_for_exit(), 1);
  EXPECT_TRUE(clerk.wait_for("name the installation"));
  EXPECT_TRUE(clerk.terminal_is_restored());
}

TEST_F(MenuTest, StartsNothingUnderAHardLimitOfOpenFilesBelowWhatTheProgramsNeed) {
  const int too_few = PROGRAM_OPEN_FILES - 1;
  // The soft limit goes down first, because a hard limit cannot be set below the soft one. The
  // complaint names the hard limit only, and one file too few is already refused.
  const ShellResult result = run_shell(concat("ulimit -Sn 32; ulimit -Hn ", std::to_string(too_few),
                                              "; ", shell_word(menu.string()), " ",
                                              shell_word(folder.path().string()), " PELMORIS"));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.output,
            concat("QUENTARO: the hard limit on open files is ", std::to_string(too_few),
                   ", and the programs need ", std::to_string(PROGRAM_OPEN_FILES),
                   ": ask your administrator to raise it\n"));
  // Looks for the file itself, since started() would have nothing to read when no program ran.
  EXPECT_FALSE(fs::exists(help / "started"));
}

TEST_F(MenuTest, ABadCommandLineGivesOneClearLine) {
  struct Case {
    std::string arguments;
    int status;
    std::string complaint;
  };
  const std::string usage = "See QUENTARO --help.\n";
  // Each case runs from inside the tree, so "." is the installation and "bin" a folder that is
  // none. Status 2, with the hint at --help, goes to a malformed command line; status 1 to one
  // that is well formed but cannot be carried out.
  for (const auto& [arguments, status, complaint] : {
           Case{"bin", 1, "bin is not an installation"},
           {". --user ab", 1, "the user code must be"},
           {". ../bin/PELMORIS", 1, "there is no program ../bin/PELMORIS"},
           {".", 1, "needs a terminal"},
           {". --colour", 2, "QUENTARO: QUENTARO has no option --colour. " + usage},
           {"-x", 2, "QUENTARO: QUENTARO has no option -x. " + usage},
           {". PELMORIS extra", 2, "QUENTARO: One argument is too many: extra. " + usage},
           {". --user", 2, "QUENTARO: --user needs a value after it. " + usage},
           {". --user AB1 --user=AB2", 2, "QUENTARO: --user is given more than once. " + usage},
           {"''", 2, "QUENTARO: The name given for DIR is empty. " + usage},
           {". ''", 2, "QUENTARO: The name given for PROGRAM is empty. " + usage},
       }) {
    const ShellResult result =
        run_shell(concat("cd ", shell_word(folder.path().string()), "; bin/QUENTARO ", arguments));
    EXPECT_EQ(result.status, status) << arguments;
    EXPECT_THAT(result.output, HasSubstr(complaint));
    // The pattern must match the whole output, so a second line, or anything before the program's
    // name, fails the case.
    EXPECT_THAT(result.output, MatchesRegex("QUENTARO: [^\n]*\n"));
  }
  const ShellResult asked = run_shell(shell_word(menu.string()) + " --help");
  EXPECT_EQ(asked.status, 0);
  EXPECT_THAT(asked.output, HasSubstr("Usage: QUENTARO [OPTIONS] DIR [PROGRAM]"));
}

TEST_F(MenuTest, TellsAUserWhichFolderOrFileItMayNotRead) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can keep another user out of a file.";
  // The other user must be able to get through the outer folder to the menu and to agency;
  // otherwise the refusal would come from there and not from the path under test.
  fs::permissions(folder.path(), fs::perms{0755});
  const fs::path agency = folder.path() / "agency";
  fs::create_directory(agency);
  std::ofstream(agency / "zemlo.db").flush();
  std::ofstream(agency / "zemlo.toml") << "hint = false\n";
  const std::string advice = "Ask your administrator for the right to ";
  for (const auto& [closed, told] : std::to_array<std::pair<fs::path, std::string>>({
           {agency, concat("the folder ", agency.string(), ". ", advice, "open it.")},
           {agency / "zemlo.toml", concat(agency.string(), "/zemlo.toml. ", advice, "read it.")},
           {agency / "zemlo.db", concat(agency.string(), "/zemlo.db. ", advice, "read it.")},
       })) {
    // One path at a time is closed to all but its owner, and its rights are put back before the
    // checks, so that the next case is refused for its own path alone.
    const fs::perms usual = fs::status(closed).permissions();
    fs::permissions(closed, fs::perms::owner_all);
    const ShellResult result =
        run_shell(concat("/usr/bin/setpriv --reuid=nobody --regid=nogroup --clear-groups ",
                         shell_word(menu.string()), " ", shell_word(agency.string())));
    fs::permissions(closed, usual);
    EXPECT_EQ(result.status, 1) << closed;
    EXPECT_EQ(result.output, concat("QUENTARO: This user may not ",
                                    closed == agency ? "open " : "read ", told, "\n"));
  }
}

}  // namespace
}  // namespace zemlo
