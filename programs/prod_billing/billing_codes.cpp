/*
 * Turns the one-letter source and status of a billing record into words, in a full and a short
 * form. Two constant tables hold the words, and one search serves the four lookups, which differ
 * in the table and the column they read.
 */
#include "programs/prod_billing/billing_codes.h"

#include <algorithm>
#include <array>
#include <span>

namespace zemlo {
namespace {

struct Words {
  std::string_view letter;
  std::string_view in_full;
  std::string_view in_short;
};

// The last line of each table stands for every other letter.
constexpr std::array SOURCES{
    Words{SOURCE_ORDER, "Purchase Orders ", "PO    "},
    Words{SOURCE_VENDOR_INVOICE, "Vendor Invoices ", "Invoic"},
    Words{SOURCE_QUOTE, "Quote billing   ", "Quote "},
    Words{SOURCE_MISCELLANEOUS, "", "Misc  "},
    Words{"", "", "PO    "},
};

// Letters are compared exactly, so the billed status needs a line for "D" and one for "d". A
// lower-case "b" gets the words of the last line.
constexpr std::array STATUSES{
    Words{BILLING_BILL, "Bill", "Bill"},
    Words{BILLING_HOLD, "Hold", "Hold"},
    Words{BILLING_CANCEL, "Cancel", "Canc"},
    Words{BILLING_OPEN_ORDER, "Open P.O.", "Open"},
    Words{BILLING_APPLY, "Apply to Quote", "Appy"},
    Words{BILLING_BILLED, "**Billed**", "Bild"},
    Words{"d", "**Billed**", "Bild"},
    Words{"N", "Non-billing", "Open"},
    Words{"", "", "Open"},
};

// The search stops short of the last line, and a failed find returns that stopping place, which is
// the last line itself. "X" in SOURCES thus gives "" in full and "PO    " in short. The table must
// have at least one line.
const Words& words_for(std::span<const Words> table, std::string_view letter) {
  return *std::ranges::find(table.begin(), table.end() - 1, letter, &Words::letter);
}

}  // namespace

std::string_view source_text(std::string_view source) { return words_for(SOURCES, source).in_full; }

std::string_view billing_status_text(std::string_view status) {
  return words_for(STATUSES, status).in_full;
}

std::string_view get_source_short_text(std::string_view source) {
  return words_for(SOURCES, source).in_short;
}

std::string_view get_status_short_text(std::string_view status) {
  return words_for(STATUSES, status).in_short;
}

}  // namespace zemlo
