/*
 * Hands AgencyOrder to the engine and returns its exit status.
 */
#include "engine/engine.h"
#include "programs/agency/agency_order.h"

int main() { return zemlo::start_program<zemlo::AgencyOrder>(); }
