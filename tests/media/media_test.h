#pragma once

#include <string>
#include <vector>

#include "records/media_billing_log.h"
#include "tests/support/program_test.h"

namespace zemlo {

// The sample's order GAZT GZ-SPRING has two billing records of source C. The first has been billed
// and has an MB reference.
class MediaTest : public ProgramTest {
 protected:
  MediaBillingRecord billing(std::string_view mb_contract) {
    return installation.find<MediaBillingRecord>("BOLT", mb_contract);
  }

  void put_billing(MediaBillingRecord record, std::string_view mb_contract) {
    record.mb_contract = mb_contract;
    installation.put(record);
  }

  // Each entry as "ADDED GZ-1 C": the action, the MB contract and the source.
  std::vector<std::string> log() {
    std::vector<std::string> entries;
    for (const MediaBillingLogRecord& entry : stored<MediaBillingLogRecord>()) {
      entries.push_back(concat(trim(entry.action), " ", trim(entry.billing.mb_contract), " ",
                               entry.billing.source));
    }
    return entries;
  }
};

}  // namespace zemlo
