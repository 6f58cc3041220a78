#pragma once

#include "platform/terminal/terminal_console.h"
#include "platform/workstation.h"

namespace zemlo {

// Starts the next program in this very process and passes the terminal on to it as it stands.
class ExecLauncher final : public Launcher {
 public:
  explicit ExecLauncher(const TerminalConsole& console) : console_(console) {}

  void start(const std::string& program, const HandoverBlock& handover) override;

 private:
  const TerminalConsole& console_;
};

}  // namespace zemlo
