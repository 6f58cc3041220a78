#pragma once

#include <memory>
#include <span>

#include "engine/program_hooks.h"

namespace zemlo {

struct SimulatedProgram {
  std::unique_ptr<ProgramHooks> (*make)(FormState& state) = nullptr;
  int longest_visit = 0;  // in keys; it takes more of them to get deep into some programs
};

std::span<const SimulatedProgram> simulated_programs();

}  // namespace zemlo
