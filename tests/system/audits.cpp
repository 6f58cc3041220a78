#include "tests/system/audits.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "records/media_billing_log.h"
#include "records/production_billing_control.h"
#include "records/production_billing_log.h"
#include "records/purchase_order.h"
#include "records/secondary_vendor.h"

namespace zemlo {
namespace {

using Images = std::multiset<std::string>;

// The sample's billing records have taken the serial numbers below this.
constexpr int FIRST_FREE_SERIAL = 5;

// Nothing for the sample's own records.
std::optional<int> job_of(std::string_view number) {
  const int job = integer_value(number);
  return job >= FIRST_JOB ? std::optional(job) : std::nullopt;
}

JobStates states_of_orders(const Agency& agency) {
  JobStates states;
  for (const auto& order : agency.stored<PurchaseOrderRecord>()) {
    if (const auto job = job_of(order.order_number)) states[*job] = "order";
  }
  return states;
}

// An entry brings its image into the file, or takes that very image out.
void replay(Images& file, std::string_view image, bool brings_in) {
  if (brings_in) {
    file.emplace(image);
  } else if (const auto found = file.find(std::string(image)); found != file.end()) {
    file.erase(found);
  } else {
    ADD_FAILURE() << "a log takes out what was never there: " << image;
  }
}

void expect_each_serial_given_once(const Agency& agency, std::vector<int> given) {
  const auto control = agency.stored<ProductionBillingControlRecord>().at(0);
  std::vector<int> counted(integer_value(control.serial_counter) - FIRST_FREE_SERIAL);
  std::iota(counted.begin(), counted.end(), FIRST_FREE_SERIAL);
  std::ranges::sort(given);
  EXPECT_EQ(given, counted);
}

}  // namespace

JobStates audit_production(const Agency& agency, const std::vector<std::string>& users) {
  Images logged;
  std::vector<int> serials;
  for (const std::string& user : users) {
    for (const auto& entry : agency.stored<ProductionBillingLogRecord>(user)) {
      replay(logged, image_of(entry.billing), entry.action == "A" || entry.action == "T");
      if (entry.action == "A") serials.push_back(integer_value(entry.billing.serial_number));
    }
  }
  expect_each_serial_given_once(agency, serials);

  JobStates states = states_of_orders(agency);
  Images filed;
  for (const auto& billing : agency.stored<ProductionBillingRecord>()) {
    const auto job = job_of(billing.po_number);
    if (!job) continue;
    filed.emplace(image_of(billing));
    states[*job] += concat(" ", trim(billing.net_amount));
  }
  EXPECT_EQ(logged, filed);
  return states;
}

JobStates audit_media(const Agency& agency, const std::vector<std::string>& users) {
  Images logged;
  for (const std::string& user : users) {
    for (const auto& entry : agency.stored<MediaBillingLogRecord>(user)) {
      replay(logged, image_of(entry.billing), entry.action == "ADDED" || entry.action == "CHG TO");
    }
  }

  JobStates states = states_of_orders(agency);
  Images filed;
  for (const auto& billing : agency.stored<MediaBillingRecord>()) {
    const auto job = job_of(billing.mb_contract);
    if (!job) continue;
    filed.emplace(image_of(billing));
    states[*job] += concat(" ", trim(billing.description_lines.front()));
  }
  EXPECT_EQ(logged, filed);
  return states;
}

JobStates audit_vendors(const Agency& agency, const std::vector<std::string>& /*users*/) {
  JobStates states;
  Images copies;
  for (const auto& vendor : agency.stored<VendorRecord>()) {
    copies.emplace(image_of(copy_vendor_to_secondary(vendor)));
    if (const auto job = job_of(vendor.code)) states[*job] = trim(vendor.name);
  }
  Images twins;
  for (const auto& twin : agency.stored<SecondaryVendorRecord>()) twins.emplace(image_of(twin));
  EXPECT_EQ(twins, copies);
  return states;
}

}  // namespace zemlo
