/*
 * Opens the files that billing works with and then copies the control record into memory. The copy
 * is made last, because it is read through one of the files just opened.
 */
#include "programs/prod_billing/billing_files.h"

#include "records/work_file.h"

namespace zemlo {
namespace {

// The period and the quote flag are worked out here once. The rest is copied as it stands.
BillingControl keep_billing_control(const ProductionBillingControlRecord& record) {
  return {.range_1 = record.range_1,
          .range_2 = record.range_2,
          .current_period = record_from<YearMonth>(record.period_yymm()),
          .quote_account = record.quote_account,
          .cancelled_reporting_category = record.cancelled_reporting_category,
          .has_quote_values = record.has_quote_values()};
}

}  // namespace

void BillingFiles::open() {
  open_files(billing, scan, vendors, jobs, clients, categories);
  open_or_create_work_file(log);
  open_files(counter, shorthand, rates, reporting_categories);
  billing.use_key(ProductionBillingRecord::BY_ORDER);
  // Without a control record the run ends here, before control has been filled.
  if (!counter.get_first()) {
    throw RunTimeError(ERROR_MISSING_RECORD,
                       "Production billing has no control record. Set it up in Time & Production "
                       "Billing first.",
                       {counter.file_name()});
  }
  control = keep_billing_control(*counter);
}

}  // namespace zemlo
