/*
 * Runs each seed on an installation of its own, where four desks take random turns at the
 * keyboard. After each key, the files that the desk tried to write are compared with the books,
 * and the changes found there are tallied and, for sound files, audited. An exception gains the
 * key number and the screen on its way out, then the command that replays the seed.
 */
#include "tests/simulator/simulation/simulation.h"

#include <array>
#include <iomanip>
#include <list>
#include <stdexcept>

#include "records/catalogue.h"
#include "tests/simulator/simulation/audit.h"
#include "tests/simulator/simulation/billed_work.h"
#include "tests/simulator/simulation/desk.h"
#include "tests/simulator/simulation/garbling.h"
#include "tests/simulator/simulation/invoices_elsewhere.h"

namespace zemlo {
namespace {

// Two of them share their work files.
constexpr std::array USER_CODES{"USR", "USR", "ANN", "BOB"};
constexpr int KEYS_BETWEEN_GARBLINGS = 1'000;
constexpr int KEYS_BETWEEN_CANCELS = 200;  // on average
constexpr int KEYS_BETWEEN_CHECKS = 100;   // on average

// Called while the books are being constructed, so that the billed work is on file before they are
// given the path.
const std::filesystem::path& prepare(Installation& installation) {
  add_billed_work(installation);
  return installation.path();
}

class Run {
 public:
  Run(Files files, int seed, Tally& tally);
  void press_keys(int count);

 private:
  void press_key(Desk& desk);
  void take_in(const std::string& file_name);
  void check_every_file();

  const Files files_;
  Tally& tally_;
  Dice dice_;
  // The order of these members matters: the books need the installation, the audit needs the
  // books, and the desks, which refer to books and dice, come last and so are destroyed first.
  Installation installation_;
  Books books_{prepare(installation_)};
  Audit audit_{books_};
  // A list, because its elements never move and each desk has handed out its own address.
  std::list<Desk> desks_;
};

Run::Run(Files files, int seed, Tally& tally) : files_(files), tally_(tally), dice_(seed) {
  const std::span<const SimulatedProgram> programs = simulated_programs();
  for (const char* user_code : USER_CODES) {
    // Desks alternate, so the two that share a user code write dates in different orders.
    const bool day_first = desks_.size() % 2 == 1;
    const InstallationSettings settings{
        .user_code = user_code,
        .date_order = day_first ? DateOrder::DAY_FIRST : DateOrder::MONTH_FIRST,
        .billing_control_always = dice_.percent(50),
        .change_warning = dice_.percent(50),
        .hint_off = dice_.percent(50)};
    desks_.emplace_back(installation_, settings, programs[seed % programs.size()], books_, dice_);
  }
}

void Run::press_keys(int count) {
  for (int number = 1; number <= count; ++number) {
    // Comes at keys 1000, 2000 and so on, so a shorter garbled run never gets this damage.
    if (files_ == Files::GARBLED && number % KEYS_BETWEEN_GARBLINGS == 0) {
      garble_files(books_, dice_);
    }
    // These two rewrite records and catch the books up themselves, so their changes reach neither
    // the audit nor the tally.
    if (dice_.below(KEYS_BETWEEN_CANCELS) == 0) cancel_or_restore_an_invoice(books_, dice_);
    if (dice_.below(KEYS_BETWEEN_CHECKS) == 0) change_the_balance_of_an_invoice(books_, dice_);
    Desk& desk = *std::next(desks_.begin(), dice_.below(desks_.size()));
    try {
      press_key(desk);
    } catch (const std::exception& failure) {
      // The screen has to be described here, because the desks are gone by the time simulate()
      // catches the failure.
      throw std::runtime_error(
          concat("Key ", std::to_string(number), ": ", failure.what(), "\n", desk.describe()));
    }
  }
  check_every_file();
  tally_.keys += count;
  for (const Desk& desk : desks_) tally_.failures_injected += desk.failures_injected();
}

void Run::press_key(Desk& desk) {
  const std::set<std::string> written = desk.press_key();
  // All files are taken in before the audit compares them with each other, since one key may write
  // several that agree only together.
  for (const std::string& file_name : written) take_in(file_name);
  // With garbled files a program may end with an error, so only an escaping exception or a program
  // that cannot be left counts as a failure.
  if (files_ == Files::GARBLED) return;
  if (desk.failed_without_cause()) throw std::runtime_error("The program ended with an error.");
  if (!written.empty()) audit_.check_files_agree();
}

void Run::take_in(const std::string& file_name) {
  // The name only says that a write was tried; a failed one may leave no change to count.
  const std::vector<Change> changes = books_.catch_up(file_name);
  if (files_ == Files::SOUND) audit_.check_changes(file_name, changes);
  for (const Change& change : changes) {
    // Counts under the catalogue's name, which is how work files of several users share one row.
    Written& written = tally_.written[std::string(find_data_file(file_name)->name)];
    // A change without a before image is an insertion, one without an after image a deletion.
    ++(change.before.empty()  ? written.inserted
       : change.after.empty() ? written.deleted
                              : written.updated);
  }
}

// The audit has gone by the books, so the books must have missed nothing.
void Run::check_every_file() {
  for (const auto& [file_name, images] : books_.files()) {
    if (books_.catch_up(file_name).empty()) continue;
    throw std::runtime_error(file_name + " has changed while no program wrote to it.");
  }
}

}  // namespace

std::ostream& operator<<(std::ostream& output, const Tally& tally) {
  output << tally.keys << " keys, " << tally.failures_injected << " failures injected\n"
         << "file      inserted   updated   deleted\n";
  for (const auto& [file_name, written] : tally.written) {
    output << fit(file_name, 8);
    // The width applies to one output only and is set again for each number; 8 characters and
    // three columns of 10 match the heading.
    for (const int count : {written.inserted, written.updated, written.deleted}) {
      output << std::setw(10) << count;
    }
    output << '\n';
  }
  return output;
}

Tally simulate(const Plan& plan, std::ostream& progress) {
  Tally tally;
  for (int seed = plan.first_seed; seed <= plan.last_seed; ++seed) {
    const std::string command =
        concat("simulate ", plan.files == Files::SOUND ? "sound " : "garbled ",
               std::to_string(plan.keys), " ", std::to_string(seed));
    // The flush matters: the line must be out before a key can crash or hang the process.
    progress << "Seed " << seed << ", replayed by: " << command << std::endl;
    try {
      // The temporary Run lives for this statement only, so nothing but the tally passes from one
      // seed to the next.
      Run(plan.files, seed, tally).press_keys(plan.keys);
    } catch (const std::exception& failure) {
      throw std::runtime_error(concat(failure.what(), "\nReplay it with: ", command));
    }
  }
  return tally;
}

}  // namespace zemlo
