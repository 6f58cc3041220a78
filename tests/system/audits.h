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

}  // namespace zemlo
