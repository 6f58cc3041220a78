#pragma once

#include <optional>
#include <span>
#include <vector>

#include "records/production_billing.h"

namespace zemlo {

// The quotes filed under the client, job, category and kind code of `record`, but for the one at
// `own_position`.
std::vector<ProductionBillingRecord> find_quotes(ProductionBillingFile& scan,
                                                 const ProductionBillingRecord& record,
                                                 std::optional<RecordPosition> own_position);

struct QuoteBalance {
  double net = 0;
  double markup = 0;
};

// What has been quoted under that P.O. number and not yet used up.
QuoteBalance compute_quote_balance(std::span<const ProductionBillingRecord> quotes,
                                   std::string_view po_number);

}  // namespace zemlo
