/*
 * Hands control to the engine, which runs the AccountingConstants hooks.
 */
#include "engine/engine.h"
#include "programs/masters/accounting_constants.h"

int main() { return zemlo::start_program<zemlo::AccountingConstants>(); }
