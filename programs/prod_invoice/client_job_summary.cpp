/*
 * Folds one job at a time into an invoice's client and job, which must be blank before the first.
 * Jobs 1 and 2 of client A, then one of client B, give A/1, A/0000 and many/0000.
 */
#include "programs/prod_invoice/client_job_summary.h"

namespace zemlo {
namespace {

constexpr std::string_view SEVERAL_CLIENTS = "many";
constexpr std::string_view SEVERAL_JOBS = "0000";

}  // namespace

void summarize_client_job(UnpostedInvoiceRecord& invoice, std::string_view client_code,
                          std::string_view job_number) {
  const FieldValue job_summary = invoice.job_number();
  if (invoice.client_code.is_blank()) {
    if (fn_is_blank(client_code)) return;
    invoice.client_code = client_code;
    job_summary.store(job_number);
  } else if (invoice.client_code != client_code) {
    invoice.client_code = SEVERAL_CLIENTS;
    job_summary.store(SEVERAL_JOBS);
  } else if (job_summary != job_number) {
    job_summary.store(SEVERAL_JOBS);
  }
}

}  // namespace zemlo
