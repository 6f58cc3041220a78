/*
 * Hands the command line to the menu and returns its status.
 */
#include "suite/menu/menu_command.h"

int main(int argc, char** argv) { return zemlo::run_menu_command(argc, argv); }
