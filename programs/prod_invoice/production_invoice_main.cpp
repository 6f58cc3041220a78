/*
 * Starts the engine with the production invoice form and returns its result.
 */
#include "engine/engine.h"
#include "programs/prod_invoice/production_invoice.h"

int main() { return zemlo::start_program<zemlo::ProductionInvoice>(); }
