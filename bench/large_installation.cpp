#include "bench/large_installation.h"

#include <stdexcept>

#include "bench/comparison.h"
#include "platform/index_header.h"
#include "platform/text.h"
#include "tests/support/temporary_folder.h"

namespace zemlo {
namespace {

constexpr std::size_t RECORD_LENGTH = 291;
constexpr Segment VENDOR_CODE{0, 4};
constexpr Segment INVOICE_NUMBER{104, 10};
constexpr int INVOICES_PER_VENDOR = 1000;

std::string digits(int number, Segment segment) {
  return pad_left(std::to_string(number), static_cast<int>(segment.width), '0');
}

struct LargeInstallation {
  LargeInstallation() {
    MasterFile file(folder.path(), OP_CREATE);
    Transaction load(file.records());
    for (int invoice = 0; invoice < LARGE_FILE_RECORDS; ++invoice) {
      file.buffer = master_record(invoice);
      require(file.perform(OP_INSERT), "an invoice was refused");
    }
    load.commit();
  }

  TemporaryFolder folder;
};

}  // namespace

const std::filesystem::path& large_installation() {
  static const LargeInstallation installation;
  return installation.folder.path();
}

std::string master_key(int invoice) {
  return digits(invoice / INVOICES_PER_VENDOR, VENDOR_CODE) + digits(invoice, INVOICE_NUMBER);
}

std::string master_record(int invoice) {
  const std::string key = master_key(invoice);
  std::string record(RECORD_LENGTH, ' ');
  record.replace(VENDOR_CODE.offset, VENDOR_CODE.width, key, 0, VENDOR_CODE.width);
  record.replace(INVOICE_NUMBER.offset, INVOICE_NUMBER.width, key, VENDOR_CODE.width);
  return record;
}

MasterFile::MasterFile(const std::filesystem::path& folder, FileOperation opening)
    : buffer(RECORD_LENGTH, ' '),
      records_(make_record_manager(folder)),
      header_(write_index_header({RECORD_LENGTH, {{{VENDOR_CODE, INVOICE_NUMBER}}}}).value()) {
  perform(opening);
}

bool MasterFile::perform(FileOperation operation) {
  FileCallBlock call{.operation = operation,
                     .file_name = "APMASTER",
                     .handle = handle_,
                     .record_buffer = buffer,
                     .index_header = header_};
  records_->record_file_call(call);
  if (call.file_error != ERROR_NONE) throw std::runtime_error(call.error_reason);
  handle_ = call.handle;
  return call.file_status == STATUS_SUCCESS;
}

}  // namespace zemlo
