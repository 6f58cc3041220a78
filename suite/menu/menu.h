#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/workstation.h"
#include "runtime/terminal.h"

namespace zemlo {

// The menu of the installation that the workstation's block describes. The highlight starts on
// the program that the clerk has just left.
class Menu {
 public:
  explicit Menu(Workstation& workstation);

  // Until a program is started or the clerk leaves.
  void run();

  // Throws RunTimeError when the program cannot be started.
  void start(std::string_view program);

 private:
  void paint();
  void paint_item(int item, int row);
  // Nothing when the clerk leaves.
  std::optional<int> choose_item();

  Workstation& workstation_;
  InstallationSettings settings_;
  Terminal terminal_;
  int highlight_;
  std::string complaint_;
};

}  // namespace zemlo
