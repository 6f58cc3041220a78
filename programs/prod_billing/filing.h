// What is written along with a billing record. Each routine is one step of a transaction, and
// answers false when its file could not be written.
#pragma once

#include <functional>

#include "programs/prod_billing/billing_files.h"

namespace zemlo {

// Updates the record that `read_and_change` leaves in the file's buffer. While another workstation
// gets in between, that starts again from the read, but not for ever.
bool rewrite_with_retry(DataFile& file, const std::function<bool()>& read_and_change);

// These work on the record in the billing file's buffer.
bool take_next_billing_serial(BillingFiles& files, int (*serial_after)(int serial));
bool mark_job_as_quoted(BillingFiles& files);
// To be called before that insert, update or delete is made.
bool write_billing_log_entries(BillingFiles& files, FileOperation write);

}  // namespace zemlo
