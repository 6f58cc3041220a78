/*
 * Makes account lines of fixed layout and saves them the way a second program would while a dump
 * is running. Each operation of Owner ends in perform, which sends one file call and hands back
 * its status. Replace and remove first find the record and then change the one found, so both
 * calls go through the same call block. The fixture part makes and loads installations by running
 * the commands themselves.
 */
#include "tests/files/owner_at_work.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "records/gl_account.h"
#include "tests/files/reader_run.h"

namespace zemlo {

std::string account_line(char series, int number, std::string_view name) {
  GlAccountRecord account;
  // The padding keeps the order of the keys equal to that of the numbers: series A and number 7
  // give A000007, which sorts before A000010.
  account.number = concat(std::string(1, series), pad_left(std::to_string(number), 6, '0'));
  account.name = name;
  account.memo_flag = "N";
  return std::string(image_of(account));
}

std::vector<std::string> account_lines(char series, int first, int count, std::string_view name) {
  std::vector<std::string> lines;
  lines.reserve(count);
  for (int number = first; number < first + count; ++number) {
    lines.push_back(account_line(series, number, name));
  }
  return lines;
}

// The key is cut by the width of its field, so that a new name may be put straight after it to
// make another line with the same key.
std::string key_of_line(std::string_view line) {
  return std::string(line.substr(0, sizeof(GlAccountRecord::number)));
}

std::vector<std::string> lines_of(const std::string& printed) {
  std::vector<std::string> lines;
  std::istringstream text(printed);
  // A last line without a newline is returned too, so text cut off in the middle of a line ends in
  // an incomplete one.
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

Owner::Owner(const std::filesystem::path& folder, std::chrono::milliseconds patience,
             bool on_file_share)
    : records_(folder, patience) {
  // Set before the open, which is the first call to carry it.
  call_.network_mode = on_file_share;
  EXPECT_EQ(perform(OP_OPEN, ""), STATUS_SUCCESS) << call_.error_reason;
}

FileStatus Owner::insert(std::string_view record) { return perform(OP_INSERT, record); }

FileStatus Owner::replace(std::string_view found, std::string_view record) {
  // When no record has the key, the status of the search is returned and nothing is written.
  const FileStatus status = perform(OP_GET_EQUAL, found);
  return status == STATUS_SUCCESS ? perform(OP_UPDATE, record) : status;
}

FileStatus Owner::remove(std::string_view record) {
  const FileStatus found = perform(OP_GET_EQUAL, record);
  return found == STATUS_SUCCESS ? perform(OP_DELETE, record) : found;
}

FileStatus Owner::remove_all(const std::vector<std::string>& records) {
  Transaction together(records_);
  for (const std::string& record : records) {
    // Returning here skips the commit, so the removals made before the failure do not stand
    // either.
    if (const FileStatus status = remove(record); status != STATUS_SUCCESS) return status;
  }
  together.commit();
  return STATUS_SUCCESS;
}

FileStatus Owner::perform(FileOperation operation, std::string_view record) {
  // A line may be shorter than a record, as the empty one for the open is, so it is brought to the
  // full size first.
  buffer_ = fit(record, static_cast<int>(sizeof(GlAccountRecord)));
  call_.operation = operation;
  call_.record_buffer = buffer_;
  records_.record_file_call(call_);
  return call_.file_status;
}

void ReaderDumpTest::SetUp() {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can be the owner and another user at once.";
  ASSERT_EQ(run({"init", folder}), 0) << errors;
  // Without this the reader, who is another user, might not get through to the installation
  // whatever its own modes allow.
  std::filesystem::permissions(parent.path(), std::filesystem::perms{0755});
}

void ReaderDumpTest::make_installation(const std::string& name) {
  folder = parent.path() / name;
  ASSERT_EQ(run({"init", folder}), 0) << errors;
}

void ReaderDumpTest::share_on_network() {
  std::ofstream(folder / "zemlo.toml") << "network = true\n";
}

void ReaderDumpTest::load(const std::vector<std::string>& lines) {
  std::string input;
  for (const std::string& line : lines) {
    input += line + '\n';
    // A key keeps each text it was ever loaded with, because a dump that runs meanwhile may
    // rightly print an earlier one.
    stored_[key_of_line(line)].insert(line);
  }
  ASSERT_EQ(run({"load", folder, "GLACCTNN"}, input), 0) << errors;
}

}  // namespace zemlo
