// The letters that a production billing record is made of, and the words shown for them.
#pragma once

#include <string_view>

#include "records/production_billing.h"

namespace zemlo {

constexpr std::string_view SOURCE_ORDER = "P";
constexpr std::string_view SOURCE_VENDOR_INVOICE = "V";
constexpr std::string_view SOURCE_QUOTE = "Q";
constexpr std::string_view SOURCE_MISCELLANEOUS = "M";

constexpr std::string_view BILLING_BILL = "B";
constexpr std::string_view BILLING_HOLD = "H";
constexpr std::string_view BILLING_CANCEL = "C";
constexpr std::string_view BILLING_OPEN_ORDER = "O";
constexpr std::string_view BILLING_APPLY = "A";
constexpr std::string_view BILLING_BILLED = "D";

constexpr std::string_view KIND_WITH_MARKUP = "3";
constexpr std::string_view KIND_WITHOUT_MARKUP = "2";

constexpr std::string_view QUOTE_MARK = "2";
constexpr std::string_view PURCHASE_MARK = "5";

inline bool is_quote(const ProductionBillingRecord& record) {
  return record.source == SOURCE_QUOTE;
}

// The billing run leaves its letter in either case.
inline bool is_billed(const ProductionBillingRecord& record) {
  return to_upper(record.billing_status) == BILLING_BILLED;
}

using StatusWord = std::string_view (*)(std::string_view status);

// Beside the fields. Empty for a letter without a word.
std::string_view source_text(std::string_view source);
std::string_view billing_status_text(std::string_view status);

// In the list.
std::string_view get_source_short_text(std::string_view source);
std::string_view get_status_short_text(std::string_view status);

}  // namespace zemlo
