/*
 * Runs file operations for tests through one call block and one record buffer. Both call operators
 * end in the one-argument form, so the status and error text of the last operation stay in the
 * block for the caller to inspect.
 */
#include "tests/storage/test_file.h"

#include "platform/text.h"

namespace zemlo {

FileShape coded_shape() { return {8, {{.segments = {{0, 4}}}}}; }

std::string code(int number) { return pad_left(std::to_string(number), 4, '0'); }

TestFile::TestFile(RecordManager& records, bool network_mode, const FileShape& shape)
    : buffer(shape.record_length, ' '),
      records_(records),
      header_(write_index_header(shape).value()) {
  call = {.file_name = "TEST", .network_mode = network_mode, .index_header = header_};
}

FileStatus TestFile::operator()(FileOperation operation) {
  call.operation = operation;
  // The block refers to the buffer's own memory, which is how a record that was read arrives
  // there.
  call.record_buffer = buffer;
  records_.record_file_call(call);
  return call.file_status;
}

FileStatus TestFile::operator()(FileOperation operation, std::string_view text) {
  // Fitting to the present length keeps the buffer at the record length.
  buffer = fit(text, length_of(buffer));
  return (*this)(operation);
}

void TestFile::fill(int count) {
  // A failed assertion returns early and so skips the commit.
  Transaction transaction(records_);
  for (int number = 0; number < count; ++number) {
    ASSERT_EQ((*this)(OP_INSERT, code(number)), STATUS_SUCCESS) << call.error_reason;
  }
  transaction.commit();
}

std::vector<std::string> TestFile::all_records() {
  std::vector<std::string> found;
  for ((*this)(OP_GET_FIRST); call.file_status == STATUS_SUCCESS; (*this)(OP_GET_NEXT)) {
    found.emplace_back(trim_right(buffer));
  }
  // Any status but success ends the loop, so this tells the true end from an error.
  EXPECT_EQ(call.file_status, STATUS_END_OF_FILE) << call.error_reason;
  return found;
}

}  // namespace zemlo
