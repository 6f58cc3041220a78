/*
 * Lays out the control record byte for byte, with helpers for its key and its accounting period.
 */
#pragma once

#include "engine/date_parts.h"
#include "records/record_file.h"

namespace zemlo {

struct AccountsByKind {
  Text<7> agency;
  Text<7> production;
  Text<7> media;
};

// APACCTCN: the one control record of accounts payable.
struct AccountingConstantsRecord {
  static constexpr std::string_view ONLY_KEY = "1";

  Text<1> key;
  Text<2> unused_1;
  Text<2> period_month;
  AccountsByKind discount_accounts;
  AccountsByKind prepaid_accounts;
  Text<22> unused_47;
  Text<2> history_months;
  Stamp changed;
  Text<2> period_year;

  // Puts the year first, so that periods of one century compare in order as text: month "03" and
  // year "97" give "9703".
  std::string period_yymm() const { return concat(period_year, period_month); }

  static const FileDescription& description();
};
// The description takes its record length from sizeof, so a changed field width would shift the
// stored data.
static_assert(sizeof(AccountingConstantsRecord) == 83);

using AccountingConstantsFile = RecordFile<AccountingConstantsRecord>;

}  // namespace zemlo
