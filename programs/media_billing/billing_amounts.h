// How the amounts of a media billing record follow from each other. A routine that answers false
// has met a result too wide for its field and has left the record half done, so give it a copy.
#pragma once

#include <array>
#include <string_view>

#include "records/media_billing.h"
#include "records/media_type.h"

namespace zemlo {

enum BillingType {
  BILLING_NET = 1,
  BILLING_GROSS,
  BILLING_CLOSED,
  BILLING_BUILD_UP,
  BILLING_REBATE,
  BILLING_OPEN,
};

// A letter that names no billing type counts as net.
BillingType billing_type_of(const MediaTypeRecord& media_type);
std::string_view billing_type_name(BillingType type);

// One line of what the client is billed.
struct BillingLine {
  std::string_view name;
  Text<10>& amount;
  Booking& booking;
};

// Net amount, commission, markup and rebate.
std::array<BillingLine, 4> billing_lines(MediaBillingRecord& record);

double total_billing(const MediaBillingRecord& record);

// Each of these goes on with the next.
[[nodiscard]] bool compute_vendor_commission(MediaBillingRecord& record);
[[nodiscard]] bool compute_vendor_net(MediaBillingRecord& record);
[[nodiscard]] bool copy_vendor_net_to_client(MediaBillingRecord& record);
[[nodiscard]] bool refresh_discount_amount(MediaBillingRecord& record);

// The client's commission, markup and rebate.
[[nodiscard]] bool apply_billing_type_rules(MediaBillingRecord& record, BillingType type);

// The markup percentage and the accounts of a media type, and the lines that follow from them.
[[nodiscard]] bool apply_media_type(MediaBillingRecord& record, const MediaTypeRecord& media_type);

}  // namespace zemlo
