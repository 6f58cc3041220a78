#pragma once

#include "records/unposted_invoice.h"

namespace zemlo {

// Takes one more job into the client and job that the invoice names: the job becomes "0000" for
// several jobs, and the client "many" for several clients.
void summarize_client_job(UnpostedInvoiceRecord& invoice, std::string_view client_code,
                          std::string_view job_number);

}  // namespace zemlo
