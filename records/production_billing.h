#pragma once

#include "engine/date_parts.h"
#include "records/periods.h"
#include "records/record_file.h"

namespace zemlo {

// PBMASTER: an outside purchase to be billed to a client's job. Its dates stand year first.
struct ProductionBillingRecord {
  static constexpr int BY_JOB = 0;
  static constexpr int BY_ORDER = 3;  // without the invoice number, which an open order lacks
  static constexpr int BY_INVOICE = 4;

  Text<4> client_code;
  Text<4> job_number;
  Text<3> billing_category;
  Text<1> kind_code;  // "3" in category range 1, "2" in range 2
  Text<5> serial_number;
  Text<1> source;  // Purchase order, Vendor invoice, Quote; from elsewhere also Order, Misc.
  YearFirstDate changed_on;
  Time changed_at;
  Text<1> billing_status;  // Bill, Hold, Cancel, Open, Apply, Non-billing; "D" or "d" once billed
  Text<1> quote_mark;      // "2" on a quote, otherwise "5"
  YearFirstDate date;
  Text<5> po_number;
  Text<4> vendor_code;
  Text<10> invoice_number;
  Text<50> description_text;  // the vendor's name, or free text with shorthand codes
  Text<9> net_amount;
  Text<3> net_reporting_category;
  YearMonth period;
  Text<7> net_account;
  Text<2> cancel_reason;  // a shorthand code
  Text<5> discount_percent;
  Text<9> markup_amount;
  Text<3> markup_reporting_category;
  Text<7> markup_account;
  YearFirstDate discount_date;
  Text<3> vendor_discount_days;
  Text<12> unused_163;
  Text<1> record_mark;  // "9" on what is added here
  Text<9> unused_176;

  // A billed quote holds, in place of its description, what has been billed against it.
  std::string_view applied_net_amount() const { return description_text.view().substr(0, 9); }
  std::string_view applied_markup_amount() const { return description_text.view().substr(9, 9); }

  static const FileDescription& description();
};
static_assert(sizeof(ProductionBillingRecord) == 185);

using ProductionBillingFile = RecordFile<ProductionBillingRecord>;

}  // namespace zemlo
