// A data folder's copies in a build tree of their own, made by the same CMake function as this
// build's help and sample.
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "platform/text.h"
#include "tests/support/shell.h"
#include "tests/support/temporary_folder.h"

namespace zemlo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Makes the parent folders first, because an output stream creates a file but no folders. An
// existing file is replaced.
void write_file(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// Reads in binary so that the bytes can be compared as they are. A file that cannot be opened
// gives an empty string, so callers check that it exists.
std::string read_file(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class DataFolderTest : public testing::Test {
 protected:
  // Lays out a project with one file at the top of help and one in a subfolder. It names no
  // language, so configuring it needs no compiler.
  DataFolderTest() {
    write_file(sources / "help/TOP.HLP", "top");
    write_file(sources / "help/deeper/INNER.HLP", "inner");
    write_file(sources / "CMakeLists.txt",
               "cmake_minimum_required(VERSION 3.25)\n"
               "project(data_folder LANGUAGES NONE)\n"
               "include(" ZEMLO_SOURCE_DIR
               "/cmake/targets.cmake)\n"
               "zemlo_data_folder(help)\n");
  }

  ShellResult cmake(const std::string& arguments) const {
    return run_shell(concat(shell_word(ZEMLO_CMAKE), " ", arguments));
  }

  ShellResult build() const { return cmake("--build " + shell_word(tree.string())); }

  // Every source has its copy, with the same bytes.
  testing::AssertionResult copies_follow_the_sources() const {
    for (const fs::directory_entry& source : fs::recursive_directory_iterator(sources / "help")) {
      if (!source.is_regular_file()) continue;
      // For help/deeper/INNER.HLP the relative part is deeper/INNER.HLP, looked for under the
      // copies.
      const fs::path copy = copies / fs::relative(source.path(), sources / "help");
      if (!fs::exists(copy) || read_file(copy) != read_file(source.path())) {
        return testing::AssertionFailure() << copy << " does not follow " << source.path();
      }
    }
    // The check runs one way: a copy without a source does not make it fail.
    return testing::AssertionSuccess();
  }

  TemporaryFolder parent;
  // The three paths build on one another and on parent, so their order of declaration matters.
  fs::path sources = parent.path() / "sources";
  fs::path tree = parent.path() / "build";
  fs::path copies = tree / "share/zemlo/help";
};

TEST_F(DataFolderTest, ABuildMakesAgainWhatIsMissingOrOlderThanItsSource) {
  // The tree is configured once here; everything after it has to be noticed by a plain build.
  ASSERT_EQ(cmake(concat("-G Ninja -DCMAKE_MAKE_PROGRAM=", shell_word(ZEMLO_MAKE_PROGRAM), " -S ",
                         shell_word(sources.string()), " -B ", shell_word(tree.string())))
                .status,
            0);
  struct Change {
    std::string name;
    std::function<void()> make;
    std::string copied;  // one of the files that the build copies
  };
  // The changes add up: each starts from the tree that the one before it left, up to date. The
  // first changes nothing, since no copy exists yet.
  const std::vector<Change> changes{
      {"the first build", [] {}, "TOP.HLP"},
      {"a copy removed", [&] { fs::remove(copies / "deeper/INNER.HLP"); }, "deeper/INNER.HLP"},
      {"the whole folder removed", [&] { fs::remove_all(copies); }, "TOP.HLP"},
      {"a source changed", [&] { write_file(sources / "help/TOP.HLP", "changed"); }, "TOP.HLP"},
      {"a source added", [&] { write_file(sources / "help/deeper/NEW.HLP", "new"); },
       "deeper/NEW.HLP"},
  };
  for (const Change& change : changes) {
    change.make();
    const ShellResult first = build();
    EXPECT_EQ(first.status, 0) << change.name << ": " << first.output;
    // After the whole folder is removed only TOP.HLP is looked for in the output; the comparison
    // below covers the rest.
    EXPECT_THAT(first.output, HasSubstr("Copying help/" + change.copied)) << change.name;
    EXPECT_TRUE(copies_follow_the_sources()) << change.name;
    // A second build with nothing changed must copy nothing, or every build would do the work
    // again.
    EXPECT_THAT(build().output, Not(HasSubstr("Copying"))) << change.name;
  }
}

}  // namespace
}  // namespace zemlo
