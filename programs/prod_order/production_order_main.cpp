/*
 * Starts the engine with the production order program and returns its result.
 */
#include "engine/engine.h"
#include "programs/prod_order/production_order.h"

int main() { return zemlo::start_program<zemlo::ProductionOrder>(); }
