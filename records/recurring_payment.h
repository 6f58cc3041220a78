#pragma once

#include <array>

#include "engine/date_parts.h"
#include "records/periods.h"
#include "records/record_file.h"

namespace zemlo {

// APRECUR: a payment that falls due month after month.
struct RecurringPaymentRecord {
  Text<4> vendor_code;
  Text<7> invoice_number;
  Text<3> filler;  // blank; makes the invoice number as wide as in the other files
  Text<18> description_text;
  Text<11> amount;
  Text<7> expense_account;
  Text<7> payables_account;
  std::array<Text<1>, 12> pay_in_month;  // "Y" or "N", January first
  Text<2> due_day;
  Stamp changed;
  MonthYear starts;
  MonthYear ends;
  Text<1> current_period;

  static const FileDescription& description();
};
static_assert(sizeof(RecurringPaymentRecord) == 90);

using RecurringPaymentFile = RecordFile<RecurringPaymentRecord>;

}  // namespace zemlo
