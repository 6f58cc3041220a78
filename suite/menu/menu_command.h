#pragma once

namespace zemlo {

// QUENTARO DIR [PROGRAM] [--user ABC] from a shell, or without arguments from a program that
// hands its block back. Gives the exit status.
int run_menu_command(int argc, const char* const* argv);

}  // namespace zemlo
