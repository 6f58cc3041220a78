#pragma once

#include "records/record_file.h"

namespace zemlo {

// Billing categories from `low` to `high`, both included.
struct CategoryRange {
  Text<3> low;
  Text<3> high;
};

// PBCONTRL: the one control record of production billing. Only the serial counter is written here.
struct ProductionBillingControlRecord {
  Text<1> key;
  Text<15> unused_1;
  CategoryRange range_2;  // billed without markup
  CategoryRange range_1;
  Text<193> unused_28;
  Text<2> period_month;
  Text<4> period_year;
  Text<4> unused_227;
  Text<5> serial_counter;  // the serial number of the next billing record
  Text<19> unused_236;
  Text<7> quote_account;  // takes both amounts of a quote
  Text<212> unused_262;
  Text<7> second_quote_account;
  Text<3> quote_reporting_category;
  Text<3> cancelled_reporting_category;
  Text<3> second_quote_reporting_category;
  Text<6> unused_490;

  std::string period_yymm() const { return concat(period_year.view().substr(2), period_month); }

  // No quote can be billed without all five.
  bool has_quote_values() const {
    return !quote_account.is_blank() && !second_quote_account.is_blank() &&
           !quote_reporting_category.is_blank() && !cancelled_reporting_category.is_blank() &&
           !second_quote_reporting_category.is_blank();
  }

  static const FileDescription& description();
};
static_assert(sizeof(ProductionBillingControlRecord) == 496);

using ProductionBillingControlFile = RecordFile<ProductionBillingControlRecord>;

}  // namespace zemlo
