#pragma once

#include <optional>
#include <string>

#include "programs/prod_billing/billing_files.h"

namespace zemlo {

// The kind code of the range that holds the category; nothing when neither does.
std::optional<std::string_view> kind_code_of(const BillingControl& control,
                                             std::string_view category);

// The percentage for the job and the category last read: the first there is of the rate agreed for
// the job, the rate agreed for the client, the job's own and the category's own.
double find_markup_rate(BillingFiles& files);

// The billing status that the rate file suggests for that job and category.
std::optional<std::string> find_rate_default_status(BillingFiles& files);

// Rounded to cents, a half cent upwards.
double markup_on(double net_amount, double markup_percent);

}  // namespace zemlo
