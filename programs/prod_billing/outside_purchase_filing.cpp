// Writing a billing record, and all that must land with it.
#include "programs/prod_billing/billing_codes.h"
#include "programs/prod_billing/filing.h"
#include "programs/prod_billing/outside_purchase.h"

namespace zemlo {
namespace {

constexpr std::string_view RECORD_MARK = "9";

}  // namespace

HookStatus OutsidePurchase::hook_before_insert() {
  record_.record_mark = RECORD_MARK;
  set_billing_gl_accounts();
  mark_quote_billing();
  return HOOK_GO_ON;
}

// After a conflict the Change goes on with the other version, which a billing run may have written.
HookStatus OutsidePurchase::hook_before_update() {
  set_billing_gl_accounts();
  mark_quote_billing();
  return refuse_if_billed(policy_.billed_not_changed);
}

void OutsidePurchase::set_billing_gl_accounts() {
  const bool quote = is_quote(record_);
  const Text<7>& quote_account = files_.control.quote_account;
  record_.net_account = quote ? quote_account : files_.categories->net_account;
  record_.markup_account = quote ? quote_account : files_.categories->markup_account;
}

void OutsidePurchase::mark_quote_billing() {
  record_.quote_mark = is_quote(record_) ? QUOTE_MARK : PURCHASE_MARK;
}

FileStatus OutsidePurchase::hook_main_file_io(FileCallBlock& call) {
  const FileStatus status =
      is_write(call.operation) ? file_record(call) : files_.billing.access(call);
  // A conflict can put another version of the record on the form.
  if (call.operation == OP_GET_DIRECT) note_accepted_values();
  if (call.operation == OP_INSERT && status != STATUS_SUCCESS) {
    record_.serial_number.clear();
    resume_behind_defaults();
  }
  return status;
}

// The billing record is written last, so that what its file remembers of it is never rolled back.
FileStatus OutsidePurchase::file_record(FileCallBlock& call) {
  Transaction transaction = state_.files.begin_transaction();
  const std::string_view failed = write_companions(call.operation);
  if (!failed.empty()) {
    show_note(terminal_, concat(failed, " could not be written."), ERROR_COLORS);
    return STATUS_FAILED;
  }
  const FileStatus status = files_.billing.access(call);
  if (status == STATUS_SUCCESS) transaction.commit();
  return status;
}

// Names the first that failed; empty when all were written.
std::string_view OutsidePurchase::write_companions(FileOperation write) {
  if (write == OP_INSERT) {
    if (!take_next_billing_serial(files_, policy_.serial_after)) return "The serial counter";
    if (!note_in_owner()) return "The client and job summary";
  }
  if (write != OP_DELETE && is_quote(record_) && !mark_job_as_quoted(files_)) {
    return "The job's quote flag";
  }
  return write_billing_log_entries(files_, write) ? "" : "The audit log";
}

}  // namespace zemlo
