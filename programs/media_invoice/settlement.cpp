/*
 * Finds the contract records of a contract that have no vendor gross left, and the source that
 * each should take over from the records after it. Nothing is written here; the caller reads each
 * record again, checks it once more and files it. The search relies on a list in which the records
 * of a group stand together.
 */
#include "programs/media_invoice/settlement.h"

#include <cmath>
#include <optional>
#include <span>

#include "engine/amounts.h"

namespace zemlo {
namespace {

constexpr std::size_t GROUP_WIDTH = 11;

std::string_view group_of(std::string_view mb_contract) {
  return mb_contract.substr(0, GROUP_WIDTH);
}

// Nothing while another contract record follows in the group.
std::optional<Text<1>> last_source_in(std::string_view group,
                                      std::span<const MediaBillingRecord> following) {
  // Stays the answer when no record follows in the group. With an invoice and then an adjustment
  // following, the adjustment's source wins.
  Text<1> source(SOURCE_INVOICE);
  for (const MediaBillingRecord& record : following) {
    if (group_of(record.mb_contract) != group) break;
    if (record.source == SOURCE_CONTRACT) return std::nullopt;
    source = record.source;
  }
  return source;
}

}  // namespace

bool awaits_settling(const MediaBillingRecord& record) {
  // Within half a cent counts as zero, since the amount is compared as a floating-point number.
  return record.source == SOURCE_CONTRACT && std::abs(record.vendor_gross.number()) <= HALF_CENT;
}

std::vector<Settlement> find_settlements(BillingRecords& records, const ContractKey& contract) {
  // A group reaches beyond a contract whose number is longer than a group's.
  const ContractKey with_groups{contract.client_code, std::string(group_of(contract.prefix))};
  const std::vector<MediaBillingRecord> listed = records.list_from(with_groups, contract.prefix);

  std::vector<Settlement> settlements;
  for (std::size_t index = 0; index < listed.size(); ++index) {
    const MediaBillingRecord& record = listed[index];
    if (!contract.holds(record) || !awaits_settling(record)) continue;
    const std::optional<Text<1>> source =
        last_source_in(group_of(record.mb_contract), std::span(listed).subspan(index + 1));
    if (source) settlements.push_back({record.mb_contract.str(), *source});
  }
  return settlements;
}

}  // namespace zemlo
