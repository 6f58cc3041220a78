#include "tests/system/audits.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>
#include <stdexcept>

#include "records/media_billing_log.h"
#include "records/payables_cross_reference.h"
#include "records/production_billing_control.h"
#include "records/production_billing_log.h"
#include "records/purchase_order.h"
#include "records/secondary_vendor.h"
#include "records/unposted_invoice.h"

namespace zemlo {
namespace {

using Images = std::multiset<std::string>;

// The sample's billing records have taken the serial numbers below this.
constexpr int FIRST_FREE_SERIAL = 5;

// The source of a placement that has been billed from its contract alone.
constexpr std::string_view ON_CONTRACT = "C";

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

// The users' logs, replayed, give the billing records of the jobs; each job's net amounts join its
// state. Every serial number was given exactly once. `number` tells whose job a record is.
template <std::size_t Length>
JobStates with_production_billing(const Agency& agency, const std::vector<std::string>& users,
                                  JobStates states, Text<Length> ProductionBillingRecord::*number) {
  Images logged;
  std::vector<int> serials;
  for (const std::string& user : users) {
    for (const auto& entry : agency.stored<ProductionBillingLogRecord>(user)) {
      replay(logged, image_of(entry.billing), entry.action == "A" || entry.action == "T");
      if (entry.action == "A") serials.push_back(integer_value(entry.billing.serial_number));
    }
  }
  expect_each_serial_given_once(agency, serials);

  Images filed;
  for (const auto& billing : agency.stored<ProductionBillingRecord>()) {
    const auto job = job_of(billing.*number);
    if (!job) continue;
    filed.emplace(image_of(billing));
    states[*job] += concat(" ", trim(billing.net_amount));
  }
  EXPECT_EQ(logged, filed);
  return states;
}

// The users' logs, replayed over what was on file before them.
Images replayed_media_logs(const Agency& agency, const std::vector<std::string>& users,
                           Images logged) {
  for (const std::string& user : users) {
    for (const auto& entry : agency.stored<MediaBillingLogRecord>(user)) {
      replay(logged, image_of(entry.billing), entry.action == "ADDED" || entry.action == "CHG TO");
    }
  }
  return logged;
}

// The sample's placement that has been billed from its contract.
MediaBillingRecord billed_placement(const Agency& agency) {
  for (const auto& placement : agency.stored<MediaBillingRecord>()) {
    if (placement.mb_contract == "GZ-SPRING-01") return placement;
  }
  throw std::runtime_error("the sample has lost its billed placement");
}

MediaBillingRecord on_contract(MediaBillingRecord placement, int job) {
  placement.mb_contract = std::to_string(job);
  return placement;
}

}  // namespace

JobStates audit_production(const Agency& agency, const std::vector<std::string>& users) {
  return with_production_billing(agency, users, states_of_orders(agency),
                                 &ProductionBillingRecord::po_number);
}

JobStates audit_media(const Agency& agency, const std::vector<std::string>& users) {
  JobStates states = states_of_orders(agency);
  Images filed;
  for (const auto& billing : agency.stored<MediaBillingRecord>()) {
    const auto job = job_of(billing.mb_contract);
    if (!job) continue;
    filed.emplace(image_of(billing));
    states[*job] += concat(" ", trim(billing.description_lines.front()));
  }
  EXPECT_EQ(replayed_media_logs(agency, users, {}), filed);
  return states;
}

// An invoice, with the client it is for: a production invoice learns it from its billing records.
JobStates audit_invoices(const Agency& agency, const std::vector<std::string>& users) {
  JobStates states;
  for (const std::string& user : users) {
    for (const auto& invoice : agency.stored<UnpostedInvoiceRecord>(user)) {
      const auto job = job_of(invoice.invoice_number);
      if (job) states[*job] = trim(concat("invoice ", invoice.client_code));
    }
  }
  return states;
}

JobStates audit_production_invoices(const Agency& agency, const std::vector<std::string>& users) {
  return with_production_billing(agency, users, audit_invoices(agency, users),
                                 &ProductionBillingRecord::invoice_number);
}

// A placement joins its job's state once it has left its contract, and so does its posting.
JobStates audit_media_invoices(const Agency& agency, const std::vector<std::string>& users) {
  JobStates states = audit_invoices(agency, users);
  const MediaBillingRecord billed = billed_placement(agency);
  Images placed;
  Images filed;
  for (const auto& placement : agency.stored<MediaBillingRecord>()) {
    const auto job = job_of(placement.mb_contract);
    if (!job) continue;
    placed.emplace(image_of(on_contract(billed, *job)));
    filed.emplace(image_of(placement));
    if (placement.source != ON_CONTRACT) states[*job] += concat(" ", placement.source);
  }
  EXPECT_EQ(replayed_media_logs(agency, users, placed), filed);
  for (const auto& posting : agency.stored<PayablesCrossReferenceRecord>()) {
    if (const auto job = job_of(posting.invoice_number)) {
      states[*job] += concat(" ", trim(posting.amount));
    }
  }
  return states;
}

void place_on_contract(const Agency& agency, int job) {
  agency.load("MBMASTER", image_of(on_contract(billed_placement(agency), job)));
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
