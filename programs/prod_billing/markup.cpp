/*
 * Tells whether a category is billed with markup, finds the percentage and works out the amount.
 * The rate lookups take their keys from the job and category records last read, so both must be
 * current before a call. The rate file is used under two keys in turn, which is why each read sets
 * its key first.
 */
#include "programs/prod_billing/markup.h"

#include <cmath>

#include "engine/amounts.h"
#include "programs/prod_billing/billing_codes.h"

namespace zemlo {
namespace {

constexpr std::string_view CLIENT_RATE_LEVEL = "3";
constexpr std::string_view JOB_RATE_LEVEL = "4";
constexpr std::string_view DEFAULT_STATUS_LEVEL = "5";

// A shade above one half, so that a half cent which binary fractions fall short of still rounds up.
constexpr double ROUNDING = 0.500000081956386566162109375;

bool holds(const CategoryRange& range, double category) {
  return range.low.number() <= category && category <= range.high.number();
}

// Agreed rates and default statuses share this key and differ in the level.
bool read_job_rate(BillingFiles& files, std::string_view level) {
  files.rates.use_key(MarkupRateRecord::BY_JOB);
  return files.rates.get_equal(level, files.jobs->client_code, files.jobs->number,
                               files.categories->code);
}

bool read_client_rate(BillingFiles& files) {
  files.rates.use_key(MarkupRateRecord::BY_CLIENT);
  return files.rates.get_equal(CLIENT_RATE_LEVEL, files.jobs->client_code, files.categories->code);
}

double fn_round_product_to_cents(double first, double second) {
  return std::floor(first * second * 100 + ROUNDING) / 100;
}

}  // namespace

std::optional<std::string_view> kind_code_of(const BillingControl& control,
                                             std::string_view category) {
  // This range is tried first, so a category that lies in both is billed without markup. Both ends
  // of a range belong to it.
  if (holds(control.range_2, numeric_value(category))) return KIND_WITHOUT_MARKUP;
  if (holds(control.range_1, numeric_value(category))) return KIND_WITH_MARKUP;
  return std::nullopt;
}

double find_markup_rate(BillingFiles& files) {
  // The search stops at the first rate found, so the buffer holds that rate when its percentage is
  // taken.
  if (read_job_rate(files, JOB_RATE_LEVEL) || read_client_rate(files)) {
    return files.rates->markup_percent.number();
  }
  const Text<6>& of_job = files.jobs->markup_percent;
  // Blank is what passes the choice on to the category. A zero entered for the job counts as its
  // percentage.
  return (of_job.is_blank() ? files.categories->markup_percent : of_job).number();
}

std::optional<std::string> find_rate_default_status(BillingFiles& files) {
  if (!read_job_rate(files, DEFAULT_STATUS_LEVEL)) return std::nullopt;
  return files.rates->default_billing_status.str();
}

double markup_on(double net_amount, double markup_percent) {
  // The rate goes through its text form, so the product uses the digits that fn_number_text writes
  // and not the raw quotient.
  const double rate = numeric_value(fn_number_text(markup_percent / 100));
  return fn_round_product_to_cents(net_amount, rate);
}

}  // namespace zemlo
