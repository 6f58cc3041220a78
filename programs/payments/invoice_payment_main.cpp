/*
 * Starts the engine on InvoicePayment and returns its result to the system.
 */
#include "engine/engine.h"
#include "programs/payments/invoice_payment.h"

int main() { return zemlo::start_program<zemlo::InvoicePayment>(); }
