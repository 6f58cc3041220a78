#pragma once

#include <functional>
#include <string>
#include <vector>

#include "programs/prod_billing/billing_codes.h"
#include "records/production_billing.h"

namespace zemlo {

// The billing records of one invoice or order, each as the file last held it. Totals are summed
// from these whenever they are needed, so they cannot drift. Lines count from 1.
class BillingList {
 public:
  static constexpr std::size_t MOST_LINES = 50;
  using Test = std::function<bool(const ProductionBillingRecord&)>;

  // Lists the records under one key, as far as there is room. None is listed twice.
  void add_order(ProductionBillingFile& scan, std::string_view po_number,
                 std::string_view vendor_code);
  void add_invoice(ProductionBillingFile& scan, std::string_view vendor_code,
                   std::string_view invoice_number);

  // The record just inserted. When the list is full it gets no line, but it counts in the totals.
  void append(const ProductionBillingFile& file);
  void replace(int line, const ProductionBillingRecord& record) { at(line).record = record; }
  void remove(int line) { listed_.erase(listed_.begin() + line - 1); }

  bool empty() const { return listed_.empty(); }
  RecordPosition position_of(int line) { return at(line).position; }
  std::vector<std::string> lines(StatusWord status_word) const;

  // The net amount, in whole cents, of the records that pass the test.
  double total(const Test& counts) const;

 private:
  struct Entry {
    RecordPosition position = 0;
    ProductionBillingRecord record;
  };

  Entry& at(int line) { return listed_.at(line - 1); }
  bool is_full() const { return listed_.size() == MOST_LINES; }
  void add_run(ProductionBillingFile& scan, bool found, const Test& belongs);

  std::vector<Entry> listed_;
  std::vector<Entry> unlisted_;
};

}  // namespace zemlo
