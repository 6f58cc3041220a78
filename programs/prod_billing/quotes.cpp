/*
 * Collects the quotes that share a billing record's job key, then works out how much of such
 * quotes is still unspent. compute_quote_balance reads no file itself and works on copies like
 * those find_quotes returns.
 */
#include "programs/prod_billing/quotes.h"

#include "programs/prod_billing/billing_codes.h"

namespace zemlo {
namespace {

std::string job_key(const ProductionBillingRecord& record) {
  return concat(record.client_code, record.job_number, record.billing_category, record.kind_code);
}

}  // namespace

std::vector<ProductionBillingRecord> find_quotes(ProductionBillingFile& scan,
                                                 const ProductionBillingRecord& record,
                                                 std::optional<RecordPosition> own_position) {
  const std::string key = job_key(record);
  std::vector<ProductionBillingRecord> quotes;
  scan.use_key(ProductionBillingRecord::BY_JOB);
  // Under BY_JOB the wanted quotes stand together, so the scan may stop at the first record with
  // another key or mark.
  for (bool found = scan.get_greater_or_equal(key, QUOTE_MARK);
       found && job_key(*scan) == key && scan->quote_mark == QUOTE_MARK; found = scan.get_next()) {
    // An empty own_position differs from a real position, so then no quote is left out.
    if (is_quote(*scan) && scan.record_position() != own_position) quotes.push_back(*scan);
  }
  return quotes;
}

QuoteBalance compute_quote_balance(std::span<const ProductionBillingRecord> quotes,
                                   std::string_view po_number) {
  QuoteBalance balance;
  for (const ProductionBillingRecord& quote : quotes) {
    const bool billed = quote.billing_status == BILLING_BILLED;
    if (quote.po_number != po_number || (!billed && quote.billing_status != BILLING_BILL)) continue;
    balance.net += quote.net_amount.number();
    balance.markup += quote.markup_amount.number();
    // A quote still to be billed counts in full; a billed one of 800 with 300 applied adds 500.
    if (billed) {
      balance.net -= numeric_value(quote.applied_net_amount());
      balance.markup -= numeric_value(quote.applied_markup_amount());
    }
  }
  return balance;
}

}  // namespace zemlo
