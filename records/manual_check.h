#pragma once

#include <array>

#include "engine/date_parts.h"
#include "records/record_file.h"

namespace zemlo {

struct CheckLine {
  Text<10> invoice_number;
  Text<7> payables_account;  // the invoice's credit account
  Text<11> amount;
};

// APMANUAL: a check written by hand, and the invoices it pays.
struct ManualCheckRecord {
  static constexpr std::size_t LINE_COUNT = 14;

  Text<4> vendor_code;
  Text<25> vendor_name;
  Text<7> check_number;
  Date date;
  Text<11> amount;
  Text<7> credit_account;
  std::array<CheckLine, LINE_COUNT> lines;
  Text<7> discount_account;

  // The rest of each line. The flags and types are the invoices'.
  std::array<Text<11>, LINE_COUNT> discounts;
  std::array<Text<1>, LINE_COUNT> current_period_flags;
  std::array<Text<1>, LINE_COUNT> payables_types;

  static const FileDescription& description();
};
static_assert(sizeof(ManualCheckRecord) == 641);

using ManualCheckFile = RecordFile<ManualCheckRecord>;

}  // namespace zemlo
