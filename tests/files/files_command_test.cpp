/*
 * Runs init, load and dump and judges them by exit status, by what they print and by what a later
 * dump finds. Most tests start from a fresh installation and load a few lines first, so that a
 * refused command can be shown to have changed nothing. Towards the end the command runs as a user
 * who may not write, then as the built executable from a shell, and last the build tree's copies
 * are compared with their sources.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "records/catalogue.h"
#include "tests/files/files_command_fixture.h"
#include "tests/files/reader_run.h"

namespace zemlo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Begins each test with an installation that init has made without the sample. A failed init ends
// the test before its body runs.
class InstallationTest : public FilesCommandTest {
 protected:
  void SetUp() override { ASSERT_EQ(run({"init", folder}), 0) << errors; }

  // Checks that a refusal has a nonzero status, gives its reason in the errors and prints nothing
  // as output. The reason need only be part of the message.
  void expect_refused(const std::vector<std::string>& arguments, const std::string& input,
                      const std::string& reason) {
    EXPECT_NE(run(arguments, input), 0) << reason;
    EXPECT_THAT(errors, HasSubstr(reason));
    EXPECT_EQ(output, "");
  }
};

TEST_F(InstallationTest, BeginsWithEmptySharedFilesAndThreeDefinitions) {
  for (const FileDescription* file : all_data_files()) {
    // A user's own file does not exist before its first load, and KVIDX holds the definitions
    // checked below.
    if (file->per_user || file->name == "KVIDX") continue;
    EXPECT_THAT(dump(std::string(file->name)), IsEmpty()) << file->name;
  }
  const std::string gap(26, ' ');
  EXPECT_THAT(dump("KVIDX"),
              testing::UnorderedElementsAre("APINV?   454N" + gap + "   2   2   4 106  10",
                                            "PBLOG?   187Y" + gap + "   1   2  17",
                                            "MBLOG?   483Y" + gap + "   2   1   4  31  18"));
  // The line break in the pattern limits it to a section that starts a line.
  EXPECT_THAT(file_text("zemlo.toml"), Not(HasSubstr("\n[period_change]")));
}

TEST_F(InstallationTest, IsOpenToItsGroupAndToNobodyElse) {
  // The leading 2 is the set-group-ID bit, by which new files take the folder's group. The
  // comparison is exact, so any further right would fail too.
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms{02770});
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_EQ(entry.status().permissions(), fs::perms{0660}) << entry;
  }
}

TEST_F(InstallationTest, DumpsAtFullWidthInTheOrderOfLoading) {
  // This is 27 characters but 31 bytes in UTF-8, so a width counted in bytes would be refused or
  // cut.
  const std::string full = "ÉÉ" + std::string(24, 'x') + "║";
  ASSERT_EQ(run({"load", folder, "PBSHAND"}, "ZZcafé\n" + full + "\nAA"), 0) << errors;
  // Uses run() and not dump(), which would trim the blanks that are checked here. The last input
  // line has no line end, yet its record gets one.
  ASSERT_EQ(run({"dump", folder, "PBSHAND"}), 0);
  EXPECT_EQ(output, concat("ZZcafé", fit("", 21), "\n", full, "\n", fit("AA", 27), "\n"));
}

TEST_F(InstallationTest, ReplaceOverwritesInPlaceAndAddsTheRest) {
  ASSERT_EQ(run({"load", folder, "CLIENT"}, "BBBBold and long\nAAAAkept\n"), 0);
  ASSERT_EQ(run({"load", folder, "CLIENT", "--replace"}, "CCCCadded\nBBBBnew\n"), 0) << errors;
  // BBBB keeps its first place and nothing of its longer old text, while CCCC comes last although
  // it was first in the input.
  EXPECT_THAT(dump("CLIENT"), ElementsAre("BBBBnew", "AAAAkept", "CCCCadded"));
}

TEST_F(InstallationTest, ReplaceRefusesAKeyTwiceInOneInputAndChangesNothing) {
  ASSERT_EQ(run({"load", folder, "CLIENT"}, "BBBBkept\n"), 0);
  // In the APINV and PBLOG files the first character is not part of the key, so AACME and PACME
  // share the key ACME.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"CLIENT", "AAAAadded\nBBBBfirst\nBBBBsecond\n"},
      {"APINVABC", "AACME\nPACME\n"},
      {"PBLOGABC", "FBOLT\nTBOLT\n"},  // a file that admits equal keys
  };
  for (const auto& [file, input] : cases) {
    // The repeated key is on the last line of each input, so the count of line ends gives its
    // number: 3 for CLIENT, 2 for the others.
    const std::string last_line = std::to_string(std::ranges::count(input, '\n'));
    expect_refused({"load", folder, file, "--replace"}, input,
                   concat(file, ", line ", last_line, ": duplicate key"));
  }
  EXPECT_THAT(dump("CLIENT"), ElementsAre("BBBBkept"));
  // The refusal must come before the user's file is created.
  EXPECT_FALSE(fs::exists(folder / "APINVABC.IDX"));
  EXPECT_FALSE(fs::exists(folder / "PBLOGABC.IDX"));
}

TEST_F(InstallationTest, ABadLineIsNamedAndNothingIsLoaded) {
  ASSERT_EQ(run({"load", folder, "PBSHAND"}, "AAfirst\n"), 0);
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", "line 2: it is empty"},
      {"   ", "line 2: its key is blank"},
      {"  named", "line 2: its key is blank"},
      {"CC\tx", "line 2: it holds a tab"},
      {"CC\rx", "line 2: it holds a carriage return"},
      {"CCx\r", "line 2: it ends in a carriage return, as a line of a file with CRLF line ends"},
      {std::string(28, 'x'), "line 2: too long"},
      {"AAagain", "line 2: duplicate key"},
      {"BBagain", "line 2: duplicate key"},
      {"CC5 €", "line 2: a character is not in code page 437"},
      {"CC\xF0\x9F\x98\x80", "line 2: a character is not in code page 437"},
      {"CCcaf\xE9", "line 2: it is not UTF-8"},
      {"\xFF\xFEZZ", "line 2: it is not UTF-8"},
      {"CCcaf\xC3", "line 2: it is not UTF-8"},
      {"CC\xC0\xAF", "line 2: it is not UTF-8"},      // written longer than it need be
      {"CC\xED\xA0\x80", "line 2: it is not UTF-8"},  // half of a pair of UTF-16
  };
  for (const auto& [line, reason] : cases) {
    // The bad line stands between two good ones, so a load that stopped halfway would leave BBgood
    // behind.
    expect_refused({"load", folder, "PBSHAND"}, "BBgood\n" + line + "\nDDgood\n", reason);
    EXPECT_THAT(dump("PBSHAND"), ElementsAre("AAfirst"));
  }
}

TEST_F(InstallationTest, AUsersFileIsCreatedByTheFirstLoadThatSucceeds) {
  expect_refused({"dump", folder, "APINVABC"}, "",
                 "zemlo-files: User ABC has not entered any records in APINVABC yet.\n");
  // Both loads fail on their second line, after a good first one, and still no file may appear.
  expect_refused({"load", folder, "APINVABC"}, "AACME\nPACME\n", "line 2: duplicate key");
  expect_refused({"load", folder, "APINVABC"}, "AACME\nA\n", "line 2: its key is blank");
  EXPECT_FALSE(fs::exists(folder / "APINVABC.IDX"));

  ASSERT_EQ(run({"load", folder, "APINVABC"}, "AACME\n"), 0) << errors;
  // An empty input is a load that succeeds, and it is enough to create the file.
  ASSERT_EQ(run({"load", folder, "APINVXYZ"}), 0) << errors;
  // Without --replace this file takes two records with the key BOLT.
  ASSERT_EQ(run({"load", folder, "PBLOGABC"}, "FBOLT\nTBOLT\n"), 0) << errors;
  EXPECT_THAT(dump("APINVABC"), ElementsAre("AACME"));
  EXPECT_THAT(dump("APINVXYZ"), IsEmpty());
  EXPECT_THAT(dump("PBLOGABC"), ElementsAre("FBOLT", "TBOLT"));
}

TEST_F(InstallationTest, WrongNamesAreRefusedAndChangeNothing) {
  ASSERT_EQ(run({"load", folder, "CLIENT"}, "BOLT\n"), 0);
  const fs::path elsewhere = parent.path() / "elsewhere";
  for (const char* command : {"load", "dump"}) {
    expect_refused({command, folder, "NOSUCH"}, "", "NOSUCH");
    expect_refused({command, elsewhere, "CLIENT"}, "", "elsewhere is no installation");
    expect_refused({command, folder}, "", "FILE");
  }
  // Status 2 marks a command line that is wrong in itself, so it is compared exactly.
  EXPECT_EQ(run({"dump"}), 2);
  EXPECT_EQ(errors, "zemlo-files: DIR is required. See zemlo-files --help.\n");
  expect_refused({"init", folder, "--sample"}, "", "agency already holds an installation");
  // The parent folder already holds agency.
  expect_refused({"init", parent.path()}, "", "not an empty folder");
  EXPECT_THAT(dump("CLIENT"), ElementsAre("BOLT"));
  // Only agency is there, so no command created the folder elsewhere that it was given.
  EXPECT_THAT(std::vector(fs::directory_iterator(parent.path()), {}), SizeIs(1));
}

// Run in the installation, where an empty name would stand for it.
TEST_F(InstallationTest, ACommandLineThatItDoesNotTakeIsNamedWithWhatThereIs) {
  ASSERT_EQ(run({"load", folder, "CLIENT"}, "BOLT\n"), 0);
  // The working folder belongs to the whole process, so it is set back below. The checks in
  // between are EXPECTs, which let the test run on to that point.
  const fs::path earlier = fs::current_path();
  fs::current_path(folder);
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{}, "The command is missing; it is one of init, load and dump"},
      {{"frob", "."}, "There is no command frob; it is one of init, load and dump"},
      {{"DUMP", ".", "CLIENT"}, "There is no command DUMP; it is one of init, load and dump"},
      {{"init", ""}, "The name given for DIR is empty"},
      {{"dump", "", "CLIENT"}, "The name given for DIR is empty"},
      {{"load", ".", ""}, "The name given for FILE is empty"},
      {{"dump", ".", "CLIENT", "extra"}, "One argument is too many: extra"},
      {{"init", "new", "load", ".", "CLIENT"}, "3 arguments are too many: load . CLIENT"},
      {{"load", ".", "CLIENT", "--sample"}, "zemlo-files load has no option --sample"},
      {{"--replace", "load", ".", "CLIENT"}, "zemlo-files has no option --replace"},
      {{"dump", "--bogus"}, "zemlo-files dump has no option --bogus"},
      {{"init", "new", "--sample=maybe"}, "--sample is written alone, without a value"},
  };
  for (const auto& [arguments, complaint] : cases) {
    // The input would store the record ZERO if one of the load commands ran after all; the dump at
    // the end would show it.
    EXPECT_EQ(run(arguments, "ZEROx\n"), 2) << complaint;
    EXPECT_EQ(errors, concat("zemlo-files: ", complaint, ". See zemlo-files --help.\n"));
    EXPECT_EQ(output, "");
  }
  EXPECT_EQ(run({"dump", "--", ".", "CLIENT"}), 0) << errors;  // the options end at "--"
  fs::current_path(earlier);
  EXPECT_THAT(dump("CLIENT"), ElementsAre("BOLT"));
  EXPECT_THAT(std::vector(fs::directory_iterator(parent.path()), {}), SizeIs(1));
}

TEST_F(InstallationTest, TheSystemsTroublesAreToldInOurWords) {
  std::ofstream(parent.path() / "plain").put('\n');
  const std::string plain = (parent.path() / "plain").string();
  // Each of the two names has 300 characters, more than the 255 bytes that common file systems
  // allow for one.
  const std::string deep = parent.path() / std::string(300, 'x') / std::string(300, 'y');
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"init", plain + "/new"},
       concat(plain, "/new cannot be reached: ", plain, " is a file, not a folder.")},
      {{"init", deep}, concat("The name ", deep, "/zemlo.toml is too long.")},
  };
  for (const auto& [arguments, told] : cases) {
    // Trouble met while running gives status 1, unlike the 2 for a wrong command line.
    EXPECT_EQ(run(arguments), 1) << told;
    EXPECT_EQ(errors, concat("zemlo-files: ", told, "\n"));
  }
}

TEST_F(InstallationTest, EachCommandsHelpSaysWhatConcernsIt) {
  // The flag says whether the help explains the form of a record, which init alone does not need
  // to.
  const std::vector<std::pair<std::vector<std::string>, bool>> cases{
      {{"--help"}, true},
      {{"init", "--help"}, false},
      {{"load", "--help"}, true},
      {{"dump", "--help"}, true},
  };
  for (const auto& [arguments, about_records] : cases) {
    ASSERT_EQ(run(arguments), 0) << arguments.front();
    EXPECT_EQ(output.find("A record is one line of UTF-8") != std::string::npos, about_records)
        << arguments.front();
  }
  ASSERT_EQ(run({"load", "--help"}), 0);
  EXPECT_THAT(output, HasSubstr("Overwrite the record that has the same first key"));
  // The help speaks of the first key, not of its number counted from zero.
  EXPECT_THAT(output, Not(HasSubstr("key 0")));
}

TEST_F(InstallationTest, OnAFileShareTheDatabaseGetsNoWriteAheadLog) {
  constexpr std::size_t WRITE_VERSION = 18;  // in the database's header: 1 journal, 2 log
  // Replaces the whole settings file, so this is its only setting.
  std::ofstream(folder / "zemlo.toml") << "network = true\n";
  ASSERT_EQ(run({"load", folder, "CLIENT"}, "BOLT\n"), 0) << errors;
  // The installation was made before the setting was written, so the load must have found or put
  // the database in journal mode.
  EXPECT_EQ(file_text("zemlo.db").at(WRITE_VERSION), 1);

  for (const char* setting : {"\nnetwork = 'yes'\n", "\nnetwork true\n"}) {
    std::ofstream(folder / "zemlo.toml") << setting;
    expect_refused({"dump", folder, "CLIENT"}, "", "zemlo.toml, line 2");
  }
}

TEST_F(InstallationTest, AReaderWhoMayNotWriteDumpsButCannotLoad) {
  ASSERT_EQ(run({"load", folder, "CLIENT"}, "FERNFern Studio\n"), 0) << errors;
  const fs::path odd_name = parent.path() / "agency 5%?#";  // to the database no path but a name
  // Renamed before the rights are taken away; the fixture's folder then follows, so that later
  // dumps find the new place.
  fs::rename(folder, odd_name);
  folder = odd_name;
  // The reader has to get through the parent folder to reach the installation.
  fs::permissions(parent.path(), fs::perms{0755});
  set_modes(folder, fs::perms{0555}, fs::perms{0444});

  const ChildRun dumped = run_as_reader({"dump", folder, "CLIENT"}, sample);
  EXPECT_EQ(dumped.status, EXIT_SUCCESS) << dumped.errors;
  // The dump has the record's full width, 302 characters, for a reader as for a writer.
  EXPECT_EQ(dumped.output, fit("FERNFern Studio", 302) + "\n");

  const ChildRun loaded = run_as_reader({"load", folder, "CLIENT"}, sample, "BOLT\n");
  EXPECT_EQ(loaded.status, EXIT_FAILURE);
  EXPECT_EQ(loaded.errors,
            concat("zemlo-files: This user may not change ", folder.string(),
                   "/zemlo.db. Ask your administrator for the right to change it.\n"));
  EXPECT_EQ(loaded.output, "");

  // Whoever may write reads as a writer, and leaves the log's files to the readers, emptied.
  set_modes(folder, fs::perms{02770}, fs::perms{0660});
  EXPECT_THAT(dump("CLIENT"), ElementsAre("FERNFern Studio"));
  EXPECT_EQ(fs::file_size(folder / "zemlo.db-wal"), 0);
  // SQLite needs this file and the log to read such a database without the right to create them.
  EXPECT_TRUE(fs::exists(folder / "zemlo.db-shm"));
}

// Uses the plain fixture, because here init itself has to fail and no installation may exist
// before it.
TEST_F(FilesCommandTest, AFailedInitLeavesNothingBehind) {
  sample.folder = parent.path();
  std::ofstream(sample.folder / "period_change.toml").put('\n');
  // The second line repeats the first, so loading the sample fails after init has begun its work.
  std::ofstream(sample.folder / "JOB.txt") << "BOLT0101\nBOLT0101\n";
  EXPECT_NE(run({"init", folder, "--sample"}), 0);
  EXPECT_THAT(errors, HasSubstr("JOB, line 2"));
  EXPECT_FALSE(fs::exists(folder));

  fs::create_directory(folder);
  EXPECT_NE(run({"init", folder, "--sample"}), 0);
  // A folder that was there before init stays, but emptied, and the plain init below can then use
  // it.
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_EQ(run({"init", folder}), 0) << errors;
}

TEST_F(FilesCommandTest, TheExecutableFindsItsSampleAndReportsAFullDisk) {
  const auto succeeds = [&](const std::string& arguments) {
    // Goes through a shell from the temporary folder, so the executable has to find its sample
    // without help from the working folder. In a pipe the status is that of grep.
    const std::string command =
        concat("cd '", parent.path().string(), "' && '" ZEMLO_BIN_DIR "/zemlo-files' ", arguments);
    return std::system(command.c_str()) == 0;
  };
  // The checks below need this installation, so the test ends here if it fails.
  ASSERT_TRUE(succeeds("init agency --sample"));
  EXPECT_TRUE(succeeds("dump agency CLIENT | grep -q ^BOLT"));
  EXPECT_TRUE(succeeds("--help | grep -q dump"));
  // On Linux, /dev/full fails each write as a full disk would. The failure has to show in the exit
  // status, since the output is lost.
  EXPECT_FALSE(succeeds("dump agency CLIENT >/dev/full 2>/dev/null"));
}

std::string file_bytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Whatever is done to the build tree, the sources stay as they are.
TEST(BuildTree, HoldsCopiesOfTheHelpAndTheSample) {
  for (const char* folder : {"help", "sample"}) {
    const fs::path sources = fs::path(ZEMLO_SOURCE_DIR) / folder;
    const fs::path copies = fs::path(ZEMLO_BIN_DIR) / "../share/zemlo" / folder;
    for (const fs::directory_entry& source : fs::recursive_directory_iterator(sources)) {
      if (!source.is_regular_file()) continue;
      const fs::path copy = copies / fs::relative(source.path(), sources);
      ASSERT_TRUE(fs::exists(copy)) << copy;
      // A symbolic or hard link counts as equivalent to its source, so this demands a separate
      // file; writing to a link would change the source.
      EXPECT_FALSE(fs::equivalent(source.path(), copy)) << copy;
      EXPECT_EQ(file_bytes(copy), file_bytes(source.path())) << copy;
    }
  }
}

}  // namespace
}  // namespace zemlo
