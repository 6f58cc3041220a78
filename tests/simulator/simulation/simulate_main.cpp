/*
 * Turns the command line into a plan, runs it and prints the tally to standard output. Progress,
 * usage and errors go to standard error, so the tally can be redirected by itself. Wrong arguments
 * and a failed run both end with the failure status.
 */
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "tests/simulator/simulation/simulation.h"

namespace zemlo {
namespace {

constexpr std::string_view USAGE =
    "Usage: simulate sound|garbled KEYS FIRST_SEED [LAST_SEED]\n"
    "Presses KEYS keys for each seed, on a new sample installation under TMPDIR.\n";

std::optional<Plan> read_plan(const std::vector<std::string_view>& arguments) {
  if (arguments.size() != 3 && arguments.size() != 4) return std::nullopt;
  if (arguments[0] != "sound" && arguments[0] != "garbled") return std::nullopt;
  // The last argument doubles as the last seed: "sound 5000 7" runs seed 7 alone, and "sound 5000
  // 7 9" runs 7, 8 and 9.
  const Plan plan{.files = arguments[0] == "sound" ? Files::SOUND : Files::GARBLED,
                  .first_seed = integer_value(arguments[2]),
                  .last_seed = integer_value(arguments.back()),
                  .keys = integer_value(arguments[1])};
  if (plan.keys < 1 || plan.first_seed < 1 || plan.last_seed < plan.first_seed) return std::nullopt;
  return plan;
}

}  // namespace
}  // namespace zemlo

int main(int count, char** arguments) {
  const std::optional<zemlo::Plan> plan = zemlo::read_plan({arguments + 1, arguments + count});
  if (!plan) {
    std::cerr << zemlo::USAGE;
    return EXIT_FAILURE;
  }
  try {
    std::cout << zemlo::simulate(*plan, std::cerr);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
