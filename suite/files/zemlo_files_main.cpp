/*
 * Finds the sample relative to the running program, so /opt/zemlo/bin leads to
 * /opt/zemlo/share/zemlo/sample, and passes it with the arguments, less the program's name, to
 * run_files_command.
 */
#include <iostream>

#include "suite/files/files_command.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::error_code unknown;  // then only --sample fails, and says where it looked
  const auto bin_folder = std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
  const zemlo::Sample sample{bin_folder.parent_path() / "share/zemlo/sample",
                             zemlo::SystemClock().now()};
  return zemlo::run_files_command({argv + 1, argv + argc}, {std::cin, std::cout, std::cerr},
                                  sample);
}
