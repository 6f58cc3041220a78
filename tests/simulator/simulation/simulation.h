// Several workstations work on one sample installation, key by key in turns that a seed decides.
#pragma once

#include <map>
#include <ostream>
#include <string>

namespace zemlo {

enum class Files {
  SOUND,    // the whole audit applies
  GARBLED,  // arbitrary bytes keep turning up in them, and the programs need only survive
};

struct Plan {
  Files files = Files::SOUND;
  int first_seed = 1;
  int last_seed = 1;
  int keys = 0;  // for each seed, which starts from a new installation
};

// Committed writes only.
struct Written {
  int inserted = 0;
  int updated = 0;
  int deleted = 0;

  bool operator==(const Written&) const = default;
};

struct Tally {
  long long keys = 0;
  int failures_injected = 0;
  std::map<std::string, Written> written;  // all users' work files of one kind count together

  bool operator==(const Tally&) const = default;
};

std::ostream& operator<<(std::ostream& output, const Tally& tally);

// Before each seed the command that replays it is written to `progress`, where it stands last if
// the process dies or hangs. Any other failure throws std::runtime_error, which tells that command,
// what went wrong and what the clerk saw.
Tally simulate(const Plan& plan, std::ostream& progress);

}  // namespace zemlo
