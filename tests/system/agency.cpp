/*
 * Sets up a sample installation in a temporary folder by running zemlo-files, then reads and
 * changes it for the tests. Dumps and loads go through the executable, while images reads the
 * records within this process and the soundness check opens the database directly.
 */
#include "tests/system/agency.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/code_page.h"
#include "platform/storage/database.h"
#include "suite/files/record_transfer.h"
#include "tests/support/shell.h"

namespace zemlo {
namespace {

std::string output_of(const ShellResult& result) {
  // The output includes standard error, so the exception carries the tool's own complaint.
  if (result.status != 0) throw std::runtime_error(result.output);
  return result.output;
}

}  // namespace

Agency::Agency(bool network_mode) {
  output_of(run_executable("zemlo-files", {"init", path(), "--sample"}));
  if (network_mode) std::ofstream(path() / "zemlo.toml") << "network = true\n";
}

std::string Agency::dump(const std::string& file) const {
  return output_of(run_executable("zemlo-files", {"dump", path(), file}));
}

void Agency::load(const std::string& file, std::string_view record) const {
  // The record is an argument of printf and not its format, so percent signs and backslashes in it
  // stay as they are. The pipeline's status is that of zemlo-files, its last command.
  output_of(run_shell(concat("printf '%s\\n' ", shell_word(record), " | ",
                             shell_word(ZEMLO_BIN_DIR "/zemlo-files"), " load ",
                             shell_word(path().native()), " ", file)));
}

// Called thousands of times, so it does without a process of its own.
std::vector<std::string> Agency::images(const std::string& file) const {
  std::stringstream lines;
  dump_records(path(), file, lines);
  std::vector<std::string> records;
  // The dump is UTF-8, but record images are in the code page; value() throws on a line that
  // cannot be converted.
  for (std::string line; std::getline(lines, line);) records.push_back(from_utf8(line).value());
  return records;
}

testing::AssertionResult Agency::database_is_sound() const {
  Database connection(database(), std::chrono::minutes(1));
  Statement check(connection, "PRAGMA integrity_check");
  Query verdict(check);
  // SQLite answers a single row "ok" for a sound database, and otherwise rows that describe the
  // damage, the first of which becomes the failure message.
  if (verdict.next_row() && verdict.bytes(0) == "ok") return testing::AssertionSuccess();
  return testing::AssertionFailure() << verdict.bytes(0);
}

}  // namespace zemlo
