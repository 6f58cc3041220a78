#include "engine/engine.h"
#include "programs/masters/payables_master.h"

int main() { return zemlo::start_program<zemlo::PayablesMaster>(); }
