// The stretches of the field table that the invoice forms share, in the order of entry. Between the
// first two each form adds its own amounts.
#pragma once

#include "engine/form_definition.h"
#include "records/unposted_invoice.h"

namespace zemlo {

// vendor_code, invoice_number, payee_name, address, status, invoice_date, due_date,
// discount_percent and discount_date.
void add_payee_and_terms(FormDefinition& form, UnpostedInvoiceRecord& invoice,
                         const std::string& default_status);

struct DistributionDefinition {
  int reference_row = 0;
  std::string highest_account;
  // Empty for no bounds.
  std::string lowest_debit;
  std::string highest_debit;
};

// reference, current_period, credit_account, and ten times debit_account and debit_amount.
void add_distribution(FormDefinition& form, UnpostedInvoiceRecord& invoice,
                      const DistributionDefinition& definition);

// Ten times po_number and complete.
void add_related_orders(FormDefinition& form, RelatedOrders& orders,
                        const std::string& default_complete);

}  // namespace zemlo
