/*
 * Runs the RecurringPayment program and returns its result as the exit code.
 */
#include "engine/engine.h"
#include "programs/payments/recurring_payment.h"

int main() { return zemlo::start_program<zemlo::RecurringPayment>(); }
