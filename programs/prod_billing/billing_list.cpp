/*
 * Holds the billing records of one invoice or order in memory, formats them as lines and adds up
 * their amounts. Each add routine chooses a key, finds the first candidate and leaves the
 * collecting to add_run. Records appended to a full list go into a second vector, which total()
 * reads as well.
 */
#include "programs/prod_billing/billing_list.h"

#include <algorithm>

#include "programs/prod_billing/cents.h"

namespace zemlo {
namespace {

constexpr int DESCRIPTION_SHOWN = 12;

// The columns follow the order of HEADING in list_window.cpp, so the two have to change together.
std::string format_billing_list_line(const ProductionBillingRecord& record,
                                     StatusWord status_word) {
  const YearFirstDate& date = record.date;
  return concat(record.client_code, "-", record.job_number, " ", record.billing_category, " ",
                get_source_short_text(record.source), " ", record.po_number, " ", date.month, "-",
                date.day, "-", date.year, "   ", record.net_amount, "  ",
                status_word(record.billing_status), "  ",
                fit(record.description_text, DESCRIPTION_SHOWN));
}

}  // namespace

void BillingList::add_order(ProductionBillingFile& scan, std::string_view po_number,
                            std::string_view vendor_code) {
  scan.use_key(ProductionBillingRecord::BY_ORDER);
  // The read may land on a record of another order when this one has none, so the test is applied
  // to the first record too.
  add_run(scan, scan.get_greater_or_equal(po_number, vendor_code), [&](const auto& record) {
    return record.po_number == po_number && record.vendor_code == vendor_code;
  });
}

void BillingList::add_invoice(ProductionBillingFile& scan, std::string_view vendor_code,
                              std::string_view invoice_number) {
  scan.use_key(ProductionBillingRecord::BY_INVOICE);
  add_run(scan, scan.get_greater_or_equal(vendor_code, invoice_number), [&](const auto& record) {
    return record.vendor_code == vendor_code && record.invoice_number == invoice_number;
  });
}

void BillingList::add_run(ProductionBillingFile& scan, bool found, const Test& belongs) {
  // The key keeps records that belong together side by side, so the first stranger ends the walk.
  // A full list ends it as well.
  for (; found && belongs(*scan) && !is_full(); found = scan.get_next()) {
    // A record is known by its position in the file, so one that is already listed is passed over.
    if (std::ranges::count(listed_, scan.record_position(), &Entry::position) == 0) append(scan);
  }
}

void BillingList::append(const ProductionBillingFile& file) {
  (is_full() ? unlisted_ : listed_).push_back({file.record_position(), file.stored()});
}

std::vector<std::string> BillingList::lines(StatusWord status_word) const {
  std::vector<std::string> lines;
  lines.reserve(listed_.size());
  for (const Entry& entry : listed_) {
    lines.push_back(format_billing_list_line(entry.record, status_word));
  }
  return lines;
}

double BillingList::total(const Test& counts) const {
  double sum = 0;
  for (const std::vector<Entry>* entries : {&listed_, &unlisted_}) {
    for (const Entry& entry : *entries) {
      if (counts(entry.record)) sum += entry.record.net_amount.number();
    }
  }
  // Amounts of 0.10 and 0.20 add up to 0.30000000000000004 in binary, which becomes 0.3 here.
  return whole_cents(sum);
}

}  // namespace zemlo
