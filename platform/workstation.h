#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/handover_block.h"
#include "platform/record_manager.h"

namespace zemlo {

class Launcher {
 public:
  virtual ~Launcher() = default;

  // Replaces this program by the one named, which receives `handover`. Only a test double
  // returns. Throws RunTimeError when the program cannot be started; the console still works.
  virtual void start(const std::string& program, const HandoverBlock& handover) = 0;
};

// Everything a program knows of the world outside it.
struct Workstation {
  Console& console;
  const Clock& clock;
  RecordManager& records;
  Launcher& launcher;
  HandoverBlock handover;
  std::filesystem::path help_folder = ".";
};

// Runs `program` on the real terminal, clock and files with the block that was handed over, and
// gives the exit status of the process. The terminal is restored however the run ends.
int run_on_workstation(const std::function<int(Workstation&)>& program);

}  // namespace zemlo
