/*
 * Builds the shared installation once and gives the benchmarks its records, its keys and a way to
 * call the record manager. numbered_invoice is the one source of both records and keys, so what is
 * loaded and what is looked up agree. MasterFile carries the handle from one call to the next.
 */
#include "bench/large_installation.h"

#include <stdexcept>

#include "bench/comparison.h"
#include "records/posted_invoice.h"
#include "tests/support/shell.h"
#include "tests/support/temporary_folder.h"

namespace zemlo {
namespace {

constexpr int INVOICES_PER_VENDOR = 1000;

std::string digits(int number, int width) { return pad_left(std::to_string(number), width, '0'); }

// Invoice 12345 goes to vendor 12. The zeros in front make the codes sort as text in the order of
// their numbers.
PostedInvoiceRecord numbered_invoice(int invoice) {
  PostedInvoiceRecord record;
  record.vendor_code = digits(invoice / INVOICES_PER_VENDOR, record.vendor_code.width());
  record.invoice_number = digits(invoice, record.invoice_number.width());
  record.reference = concat("Mailer no. ", std::to_string(invoice));
  return record;
}

void load_invoices(const std::filesystem::path& folder) {
  MasterFile file(folder);
  // One transaction holds the whole load; a refused invoice throws before the commit.
  Transaction load(file.records());
  for (int invoice = 0; invoice < LARGE_FILE_RECORDS; ++invoice) {
    file.buffer = master_record(invoice);
    require(file.perform(OP_INSERT), "an invoice was refused");
  }
  load.commit();
}

void load_accounts(const std::filesystem::path& folder) {
  // seq writes a million lines, from 0000.00 to 9999.99. LC_ALL=C keeps the decimal sign a point.
  const std::string command = concat("LC_ALL=C seq -f '%07.2fAn account' 0 0.01 9999.99 | ",
                                     shell_word(ZEMLO_BIN_DIR "/zemlo-files"), " load ",
                                     shell_word(folder.native()), " GLACCTNN");
  require(run_shell(command).status == 0, "the accounts were refused");
}

struct LargeInstallation {
  LargeInstallation() {
    require(run_executable("zemlo-files", {"init", folder.path()}).status == 0,
            "there is no installation");
    load_invoices(folder.path());
    load_accounts(folder.path());
  }

  TemporaryFolder folder;
};

}  // namespace

const std::filesystem::path& large_installation() {
  static const LargeInstallation installation;
  return installation.folder.path();
}

std::string master_key(int invoice) {
  const PostedInvoiceRecord record = numbered_invoice(invoice);
  return concat(record.vendor_code, record.invoice_number);
}

std::string master_record(int invoice) { return std::string(image_of(numbered_invoice(invoice))); }

MasterFile::MasterFile(const std::filesystem::path& folder)
    : buffer(sizeof(PostedInvoiceRecord), ' '), records_(make_record_manager(folder)) {
  perform(OP_OPEN);
}

// A file error throws, while a status other than success returns false, which is how a scan learns
// of its end. The handle is kept after a call without error.
bool MasterFile::perform(FileOperation operation) {
  FileCallBlock call{
      .operation = operation, .file_name = "APMASTER", .handle = handle_, .record_buffer = buffer};
  records_->record_file_call(call);
  if (call.file_error != ERROR_NONE) throw std::runtime_error(call.error_reason);
  handle_ = call.handle;
  return call.file_status == STATUS_SUCCESS;
}

}  // namespace zemlo
