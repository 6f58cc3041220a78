// Each expects a group of files to agree with each other, and tells what they hold of the jobs.
#pragma once

#include "tests/system/work.h"

namespace zemlo {

// The users' logs, replayed, give the billing file; every serial number was given exactly once.
JobStates audit_production(const Agency& agency, const std::vector<std::string>& users);

// The users' logs, replayed, give the billing file.
JobStates audit_media(const Agency& agency, const std::vector<std::string>& users);

// Every vendor has its twin, and every twin its vendor.
JobStates audit_vendors(const Agency& agency, const std::vector<std::string>& users);

// Only what the users' work files hold.
JobStates audit_invoices(const Agency& agency, const std::vector<std::string>& users);

// As for the orders, but the billing records belong to invoices.
JobStates audit_production_invoices(const Agency& agency, const std::vector<std::string>& users);

// The users' logs, replayed over the placements as they were put there, give the billing file.
JobStates audit_media_invoices(const Agency& agency, const std::vector<std::string>& users);

// Files a copy of the sample's placement that was billed from its contract, as the job's own.
void place_on_contract(const Agency& agency, int job);

}  // namespace zemlo
