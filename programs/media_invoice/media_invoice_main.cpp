/*
 * Hands MediaInvoice to the engine and returns the engine's result.
 */
#include "engine/engine.h"
#include "programs/media_invoice/media_invoice.h"

int main() { return zemlo::start_program<zemlo::MediaInvoice>(); }
