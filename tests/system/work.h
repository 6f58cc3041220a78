// The work that clerks do in these tests, and what it must leave in the files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/pseudo_terminal.h"
#include "tests/system/agency.h"

namespace zemlo {

// A job is one order or vendor, taken through several saves. Its number has four digits.
constexpr int FIRST_JOB = 1000;

// What the files hold of each job, in a few words. A job of which they hold nothing is left out.
using JobStates = std::map<int, std::string>;

struct Save {
  std::string_view name;
  // "#" stands for the job's number. They end in an empty field, which only a save can lead to.
  std::string_view keys;
  std::string_view state_after;
};

struct Work {
  std::string_view program;
  std::vector<Save> saves;
  std::string_view keys_to_next_job;
  // Also expects the files to agree with each other. `users` are all who have done this work.
  JobStates (*audit)(const Agency& agency, const std::vector<std::string>& users);
  // What the files must hold before a job begins, put there as an administrator would.
  void (*prepare)(const Agency& agency, int job) = nullptr;
};

extern const Work PRODUCTION_WORK;
extern const Work MEDIA_WORK;
extern const Work VENDOR_WORK;
extern const Work AGENCY_INVOICE_WORK;
extern const Work PRODUCTION_INVOICE_WORK;
extern const Work MEDIA_INVOICE_WORK;

// The real program, with its files open and an empty form in Add.
class WorkingClerk {
 public:
  WorkingClerk(const Agency& agency, const Work& work, const std::string& user,
               std::vector<std::string> environment = {});

  // Files what the job needs before its first save.
  void begin_job(int job) const;
  // True once the screen has gone on to what follows the save; false when the program dies first.
  // A message on the way swallows keys, so that the screen never gets there, and this throws.
  [[nodiscard]] bool save(const Save& save, int job) const;
  [[nodiscard]] bool do_job(int job) const;

  PseudoTerminal terminal;

 private:
  bool reaches_empty_field(const std::string& keys) const;

  const Agency& agency_;
  const Work& work_;
};

}  // namespace zemlo
