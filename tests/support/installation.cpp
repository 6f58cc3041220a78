/*
 * Creates an installation in a temporary folder and opens its files directly for tests, past the
 * programs. The templates in the header reach each file through a door, which first builds the
 * handover and file access of one user and then opens the file here.
 */
#include "tests/support/installation.h"

#include "platform/installation_settings.h"
#include "records/work_file.h"
#include "suite/files/new_installation.h"

namespace zemlo {
namespace {

HandoverBlock for_user(HandoverBlock handover, const std::string& user) {
  handover.installation_settings = write_installation_settings({.user_code = user});
  return handover;
}

}  // namespace

Installation::Installation(Contents contents) : records_(make_record_manager(path())) {
  const Sample sample{ZEMLO_SOURCE_DIR "/sample", TEST_TIME};
  // Without a sample the installation is created empty.
  create_installation(path(), contents == SAMPLE ? &sample : nullptr);
}

HandoverBlock Installation::handover() const {
  return {.handover_tag = "ZEMLO",
          .data_path = path() / "",
          .time_billing_installed = true,
          .prof_reporting_installed = true,
          .ledger_installed = true,
          .media_billing_installed = true,
          .payables_installed = true,
          .return_program = std::string(MENU_PROGRAM)};
}

// The access is built from the handover member, which must therefore stay declared before it.
Installation::Access::Access(Installation& installation, const std::string& user)
    : handover(for_user(installation.handover(), user)),
      access_of_user(*installation.records_, handover) {}

void Installation::open_any_file(DataFile& file) {
  // A user's work file need not exist yet, so it is created on demand; other files must be there
  // already.
  file.description().per_user ? open_or_create_work_file(file) : file.open();
}

void Installation::require(bool done, const std::string& deed) {
  if (!done) throw std::runtime_error("the test could not " + deed + " its record");
}

}  // namespace zemlo
