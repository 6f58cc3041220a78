#include "engine/engine.h"
#include "programs/masters/vendor_maintenance.h"

int main() { return zemlo::start_program<zemlo::VendorMaintenance>(); }
