#pragma once

#include "tests/support/installation.h"

namespace zemlo {

// Adds to the sample what only the rest of the suite can make: billing records that have been
// billed. Without them the cross-reference and the balance of a quote would hardly be reached.
void add_billed_work(Installation& installation);

}  // namespace zemlo
