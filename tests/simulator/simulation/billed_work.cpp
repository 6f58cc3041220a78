/*
 * Enlarges the sample installation by copying records it already holds and changing their
 * identifying fields before storing them. Contracts come as an order with two placements each, and
 * every stored production purchase gets a billed twin.
 */
#include "tests/simulator/simulation/billed_work.h"

#include "records/media_billing.h"
#include "records/production_billing.h"
#include "records/purchase_order.h"

namespace zemlo {
namespace {

constexpr int CONTRACTS = 8;
constexpr int SERIAL_BEYOND_ANY_RUN = 90'000;

void add_billed_contracts(Installation& installation) {
  auto order = installation.find<PurchaseOrderRecord>("GAZT", "GZ-SPRING");
  auto placement = installation.find<MediaBillingRecord>("BOLT", "GZ-SPRING-01");
  for (int number = 1; number <= CONTRACTS; ++number) {
    order.order_number = concat("GZ-", std::to_string(number));
    installation.put(order);
    for (const char* suffix : {"-1", "-2"}) {
      // The order number is padded to its field, so it is trimmed first: order GZ-3 gives GZ-3-1
      // and GZ-3-2.
      placement.mb_contract = concat(trim_right(order.order_number), suffix);
      installation.put(placement);
    }
  }
}

void add_billed_purchases(Installation& installation) {
  int serial = SERIAL_BEYOND_ANY_RUN;
  for (ProductionBillingRecord purchase : installation.stored<ProductionBillingRecord>()) {
    // Counts up before use, so the first copy gets 90001. The high start keeps clear of the
    // numbers that programs give out during a run.
    purchase.serial_number = std::to_string(++serial);
    purchase.billing_status = "D";
    installation.put(purchase);
  }
}

}  // namespace

void add_billed_work(Installation& installation) {
  add_billed_contracts(installation);
  add_billed_purchases(installation);
}

}  // namespace zemlo
