// zemlo-files: creates an installation, and moves records in and out of it as text.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "suite/files/sample.h"

namespace zemlo {

struct StandardStreams {
  std::istream& input;
  std::ostream& output;
  std::ostream& errors;
};

// Gives the exit status. A command that fails has said why on `errors`, and has changed nothing.
int run_files_command(const std::vector<std::string>& arguments, const StandardStreams& streams,
                      const Sample& sample);

}  // namespace zemlo
