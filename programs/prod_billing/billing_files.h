#pragma once

#include "records/billing_category.h"
#include "records/client.h"
#include "records/job.h"
#include "records/markup_rate.h"
#include "records/periods.h"
#include "records/production_billing.h"
#include "records/production_billing_control.h"
#include "records/production_billing_log.h"
#include "records/prof_reporting_category.h"
#include "records/shorthand_code.h"
#include "records/vendor.h"

namespace zemlo {

// What the control record says, as it stood when the files were opened. A run keeps to it while
// the record is changed at another workstation, so that its records are billed alike.
struct BillingControl {
  CategoryRange range_1;
  CategoryRange range_2;  // billed without markup
  YearMonth current_period;
  Text<7> quote_account;  // takes both amounts of a quote
  Text<3> cancelled_reporting_category;
  bool has_quote_values = false;  // no quote can be billed without all five
};

// Every file that the keeping of billing records reads or writes.
struct BillingFiles {
  // Creates the audit log of a new user and reads the control record. Throws ERROR_MISSING_RECORD
  // when there is none.
  void open();

  FileAccess& access;

  ProductionBillingFile billing{access};  // its buffer is the form
  // Lists and scans go through this second opening. The record under Change thus stays the one the
  // clerk saw, and another workstation's change to it is noticed when it is written.
  ProductionBillingFile scan{access};
  ProductionBillingLogFile log{access};
  // Read again only to advance its serial counter, in the transaction that writes the record.
  ProductionBillingControlFile counter{access};
  BillingControl control;

  VendorFile vendors{access};
  ClientFile clients{access};
  JobFile jobs{access};
  BillingCategoryFile categories{access};
  MarkupRateFile rates{access};
  ProfReportingCategoryFile reporting_categories{access};
  ShorthandCodeFile shorthand{access};
};

}  // namespace zemlo
