/*
 * Writes what goes with a billing record: its serial number, the quote flag of its job and the
 * audit log. The first two change a record that other workstations also write, so they go through
 * rewrite_with_retry. The log takes the new state from the billing buffer and the old one from
 * stored().
 */
#include "programs/prod_billing/filing.h"

namespace zemlo {
namespace {

constexpr int MOST_REWRITE_ATTEMPTS = 20;

constexpr const char* LOG_ADDED = "A";
constexpr const char* LOG_CHANGED_FROM = "F";
constexpr const char* LOG_CHANGED_TO = "T";
constexpr const char* LOG_DELETED = "D";

bool write_billing_log_entry(ProductionBillingLogFile& log, const char* action,
                             const ProductionBillingRecord& record) {
  *log = {.action = action, .billing = record};
  return log.insert() == STATUS_SUCCESS;
}

}  // namespace

// A conflict leads to another attempt, up to twenty in all, and any other status settles the
// answer. The callback runs afresh each time, so it has to read the record itself and must bear
// being repeated.
bool rewrite_with_retry(DataFile& file, const std::function<bool()>& read_and_change) {
  for (int attempt = 0; attempt < MOST_REWRITE_ATTEMPTS && read_and_change(); ++attempt) {
    const FileStatus status = file.update();
    if (status != STATUS_CONFLICT) return status == STATUS_SUCCESS;
  }
  return false;
}

bool take_next_billing_serial(BillingFiles& files, int (*serial_after)(int serial)) {
  return rewrite_with_retry(files.counter, [&] {
    if (!files.counter.get_first()) return false;
    Text<5>& counter = files.counter->serial_counter;
    // The record gets the counter as it stood before the advance: at 41 it takes 41, and the
    // counter moves on to serial_after(41). A repeat after a conflict replaces the number with the
    // one read anew.
    files.billing->serial_number.store_right(trim(counter));
    counter.store_right(std::to_string(serial_after(integer_value(counter))));
    return true;
  });
}

bool mark_job_as_quoted(BillingFiles& files) {
  return rewrite_with_retry(files.jobs, [&] {
    if (!files.jobs.get_equal(files.billing->client_code, files.billing->job_number)) return false;
    files.jobs->quote_flag = "Y";
    return true;
  });
}

bool write_billing_log_entries(BillingFiles& files, FileOperation write) {
  const ProductionBillingFile& billing = files.billing;
  if (write == OP_INSERT) return write_billing_log_entry(files.log, LOG_ADDED, *billing);
  if (write == OP_DELETE) return write_billing_log_entry(files.log, LOG_DELETED, billing.stored());
  // A change leaves two entries, the stored record under "F" and the buffer under "T". The second
  // is not tried when the first fails.
  return write_billing_log_entry(files.log, LOG_CHANGED_FROM, billing.stored()) &&
         write_billing_log_entry(files.log, LOG_CHANGED_TO, *billing);
}

}  // namespace zemlo
