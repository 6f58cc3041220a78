#pragma once

#include "records/job.h"
#include "runtime/terminal.h"

namespace zemlo {

// Free on the order form and on the billing form.
constexpr int WARNING_ROW = 19;

// Does nothing for another job. The warning stands beside a record that is only shown; a clerk who
// is `entering` one has to acknowledge it.
void warn_of_final_billing(Terminal& terminal, const JobRecord& job, bool entering);

// Explains what moving a billing record does to the estimates, and says how to go on.
void show_billing_change_warning(Terminal& terminal);

}  // namespace zemlo
