/*
 * Gathers the descriptions of the data files into one list and finds a file in it by its whole
 * name. Each record type supplies its own description, and find_data_file walks the list, leaving
 * the comparison to goes_by. A new record type has to be added to the list by hand, or its file
 * won't be found.
 */
#include "records/catalogue.h"

#include <array>

#include "platform/installation_settings.h"
#include "records/accounting_constants.h"
#include "records/billing_category.h"
#include "records/client.h"
#include "records/gl_account.h"
#include "records/index_definition.h"
#include "records/invoice_payment.h"
#include "records/job.h"
#include "records/manual_check.h"
#include "records/markup_rate.h"
#include "records/media_billing.h"
#include "records/media_billing_log.h"
#include "records/media_type.h"
#include "records/paid_invoice_history.h"
#include "records/payables_cross_reference.h"
#include "records/posted_invoice.h"
#include "records/production_billing.h"
#include "records/production_billing_control.h"
#include "records/production_billing_log.h"
#include "records/prof_reporting_category.h"
#include "records/purchase_order.h"
#include "records/recurring_payment.h"
#include "records/secondary_vendor.h"
#include "records/shorthand_code.h"
#include "records/unposted_invoice.h"
#include "records/vendor.h"
#include "records/vendor_class.h"

namespace zemlo {
namespace {

bool goes_by(const FileDescription& file, std::string_view whole_name) {
  // A shared file must match exactly: "JOB" is found, "JOBS" is not.
  if (!file.per_user) return whole_name == file.name;
  // A per-user name is the file's name and then a user code, so "MBLOGABC" is split into "MBLOG"
  // and "ABC". The prefix test must come first: substr throws when it starts beyond the end of a
  // shorter name.
  return whole_name.starts_with(file.name) && is_user_code(whole_name.substr(file.name.size()));
}

}  // namespace

std::span<const FileDescription* const> all_data_files() {
  // Built at the first call and kept until the program ends, as are the descriptions it points to.
  // The returned span and pointers therefore stay valid, and callers must not delete them.
  static const std::array files{
      &AccountingConstantsRecord::description(),
      &BillingCategoryRecord::description(),
      &ClientRecord::description(),
      &GlAccountRecord::description(),
      &IndexDefinitionRecord::description(),
      &InvoicePaymentRecord::description(),
      &JobRecord::description(),
      &ManualCheckRecord::description(),
      &MarkupRateRecord::description(),
      &MediaBillingRecord::description(),
      &MediaBillingLogRecord::description(),
      &MediaTypeRecord::description(),
      &PaidInvoiceHistoryRecord::description(),
      &PayablesCrossReferenceRecord::description(),
      &PostedInvoiceRecord::description(),
      &ProductionBillingRecord::description(),
      &ProductionBillingControlRecord::description(),
      &ProductionBillingLogRecord::description(),
      &ProfReportingCategoryRecord::description(),
      &PurchaseOrderRecord::description(),
      &RecurringPaymentRecord::description(),
      &SecondaryVendorRecord::description(),
      &ShorthandCodeRecord::description(),
      &UnpostedInvoiceRecord::description(),
      &VendorRecord::description(),
      &VendorClassRecord::description(),
  };
  return files;
}

const FileDescription* find_data_file(std::string_view whole_name) {
  for (const FileDescription* file : all_data_files()) {
    // The first match wins, so no file's name may also pass as a per-user file's name with a code.
    if (goes_by(*file, whole_name)) return file;
  }
  return nullptr;
}

}  // namespace zemlo
