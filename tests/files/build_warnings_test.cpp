// A build with the project's compiler settings, of a source that the compiler warns about.
#include <gmock/gmock.h>

#include <fstream>

#include "platform/text.h"
#include "tests/support/shell.h"
#include "tests/support/temporary_folder.h"

namespace zemlo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Writes a small project whose only source has an unused variable, and builds it with the shared
// compiler settings once per set of options.
class BuildWarningsTest : public testing::Test {
 protected:
  BuildWarningsTest() {
    fs::create_directories(sources);
    std::ofstream(sources / "CMakeLists.txt") << "cmake_minimum_required(VERSION 3.25)\n"
                                                 "project(warned LANGUAGES CXX)\n"
                                                 "include(" ZEMLO_SOURCE_DIR
                                                 "/cmake/compiler.cmake)\n"
                                                 "add_executable(warned warned.cpp)\n";
    std::ofstream(sources / "warned.cpp") << "int main() { int unused = 0; return 0; }\n";
  }

  // The build's status and what it printed.
  ShellResult configure_and_build(const std::string& options) {
    // The first call builds in build1, the second in build2. In a shared tree the options cached
    // by one configuration would carry over into the next.
    const fs::path tree = parent.path() / concat("build", std::to_string(++builds_));
    ShellResult configured = run_shell(concat(
        shell_word(ZEMLO_CMAKE), " -G Ninja -DCMAKE_MAKE_PROGRAM=", shell_word(ZEMLO_MAKE_PROGRAM),
        " -DCMAKE_BUILD_TYPE=Release ", options, " -S ", shell_word(sources.string()), " -B ",
        shell_word(tree.string())));
    // A failed configuration is returned as the result, so its output reaches the test's message.
    if (configured.status != 0) return configured;
    return run_shell(concat(shell_word(ZEMLO_CMAKE), " --build ", shell_word(tree.string())));
  }

  TemporaryFolder parent;
  // Initialized from parent, so it has to be declared after it.
  fs::path sources = parent.path() / "sources";
  int builds_ = 0;
};

// Another compiler or other flags may warn where the project's own builds do not.
TEST_F(BuildWarningsTest, OnlyTheProjectsOwnBuildsStopAtAWarning) {
  const ShellResult plain = configure_and_build("");
  EXPECT_EQ(plain.status, 0) << plain.output;
  // Shows that the compiler did warn; a build that was merely silent would prove nothing.
  EXPECT_THAT(plain.output, HasSubstr("-Wunused-variable"));

  const ShellResult own = configure_and_build("-DZEMLO_WARNINGS_AS_ERRORS=ON");
  EXPECT_NE(own.status, 0) << own.output;
  // A nonzero status could also come from a failed configuration; this text ties it to the
  // warning.
  EXPECT_THAT(own.output, HasSubstr("-Werror=unused-variable"));
}

}  // namespace
}  // namespace zemlo
