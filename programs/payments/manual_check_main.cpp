/*
 * Starts the engine on ManualCheck and returns its result to the system.
 */
#include "engine/engine.h"
#include "programs/payments/manual_check.h"

int main() { return zemlo::start_program<zemlo::ManualCheck>(); }
