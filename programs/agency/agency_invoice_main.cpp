/*
 * Hands AgencyInvoice to the engine and returns its exit status.
 */
#include "engine/engine.h"
#include "programs/agency/agency_invoice.h"

int main() { return zemlo::start_program<zemlo::AgencyInvoice>(); }
