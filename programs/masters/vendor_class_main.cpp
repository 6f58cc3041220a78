#include "engine/engine.h"
#include "programs/masters/vendor_class.h"

int main() { return zemlo::start_program<zemlo::VendorClass>(); }
