/*
 * Runs the files command inside the test process, with string streams for its input and output.
 * The results stay in the fixture until the next run, and dump() and stored() go through run() as
 * well, so they replace what an earlier run printed.
 */
#pragma once

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "platform/code_page.h"
#include "platform/text.h"
#include "suite/files/files_command.h"
#include "tests/support/temporary_folder.h"

namespace zemlo {

class FilesCommandTest : public testing::Test {
 protected:
  // Keeps what was printed in `output` and `errors`.
  int run(const std::vector<std::string>& arguments, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = run_files_command(arguments, {in, out, err}, sample);
    output = out.str();
    errors = err.str();
    return status;
  }

  std::vector<std::string> dump(const std::string& file_name) {
    EXPECT_EQ(run({"dump", folder, file_name}), 0) << errors;
    std::istringstream text(output);
    std::vector<std::string> lines;
    // The padding to full width is cut off, so tests can compare short lines; a test of the width
    // has to read output itself.
    for (std::string line; std::getline(text, line);) lines.emplace_back(trim_right(line));
    return lines;
  }

  template <class Record>
  std::vector<Record> stored() {
    std::vector<Record> records;
    for (const std::string& line : dump(std::string(Record::description().name))) {
      // The dump is UTF-8, while a record is built from code page 437.
      records.push_back(record_from<Record>(cp437(line)));
    }
    return records;
  }

  std::string file_text(const std::string& name) const {
    return (std::ostringstream() << std::ifstream(folder / name).rdbuf()).str();
  }

  TemporaryFolder parent;
  std::filesystem::path folder = parent.path() / "agency";
  Sample sample{ZEMLO_SOURCE_DIR "/sample", {.year = 2031, .month = 12, .day = 28}};
  std::string output;
  std::string errors;
};

}  // namespace zemlo
