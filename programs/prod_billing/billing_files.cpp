#include "programs/prod_billing/billing_files.h"

#include "records/work_file.h"

namespace zemlo {

void BillingFiles::open() {
  open_files(billing, scan, vendors, jobs, clients, categories);
  open_or_create_work_file(log);
  open_files(control, shorthand, rates, reporting_categories);
  billing.use_key(ProductionBillingRecord::BY_ORDER);
  if (!control.get_first()) {
    throw RunTimeError(ERROR_MISSING_RECORD,
                       "Production billing has no control record. Set it up in Time & Production "
                       "Billing first.",
                       {control.file_name()});
  }
}

}  // namespace zemlo
