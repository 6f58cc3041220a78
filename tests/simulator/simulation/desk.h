#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>

#include "tests/simulator/simulation/mishaps.h"
#include "tests/simulator/simulation/programs.h"
#include "tests/simulator/simulation/typist.h"

namespace zemlo {

// One workstation and its typist, who goes from program to program.
class Desk {
 public:
  // Many visits go to the `busiest` program, so that desks which share it get in each other's way.
  Desk(const Installation& installation, const InstallationSettings& settings,
       const SimulatedProgram& busiest, const Books& books, Dice& dice);

  // Presses one key, starting a program first when none is running, and names the files that it
  // may have written. Throws when the program lets an exception escape or cannot be left.
  std::set<std::string> press_key();

  // Whether the program has just ended through its error trap although no file had failed.
  bool failed_without_cause() const { return failed_without_cause_; }
  int failures_injected() const { return mishaps_.injected(); }

  // Who is in which program, the last keys and the screen.
  std::string describe() const;

 private:
  void start_program();
  Key choose_key();

  const SimulatedProgram busiest_;
  const Books& books_;
  Dice& dice_;
  Mishaps mishaps_{dice_};
  Clerk clerk_;
  std::optional<Typist> typist_;
  int keys_left_ = 0;  // of this visit; below zero the typist is on the way out
  bool failed_without_cause_ = false;
  std::deque<Key> last_keys_;
};

}  // namespace zemlo
