// The first eleven characters of an MB contract make a group. A contract record without a vendor
// gross gets no invoice of its own, so once it is its group's last contract record it takes the
// source of the records behind it.
#pragma once

#include <string>
#include <vector>

#include "programs/media_billing/billing_records.h"

namespace zemlo {

struct Settlement {
  std::string mb_contract;
  Text<1> source;
};

bool awaits_settling(const MediaBillingRecord& record);

std::vector<Settlement> find_settlements(BillingRecords& records, const ContractKey& contract);

}  // namespace zemlo
