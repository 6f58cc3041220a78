// The source of a record, and the billing statuses that go with it.
#include <utility>

#include "programs/prod_billing/billing_codes.h"
#include "programs/prod_billing/client_and_job.h"
#include "programs/prod_billing/markup.h"
#include "programs/prod_billing/outside_purchase.h"

namespace zemlo {
namespace {

// The statuses a quote may have, whatever the policy says. The sets for purchases come from the
// policy, except the next one.
constexpr std::string_view QUOTE_STATUSES = "BH";
// Adds A to the four statuses that the form starts with, for a job that has another quote to apply
// the purchase to.
constexpr std::string_view STATUSES_WITH_OPEN_QUOTE = "AHBCO";
// Lies in the range that check_reporting_category refuses to anything but a quote.
constexpr std::string_view QUOTE_REPORTING_CATEGORY = "004";

constexpr std::string_view NO_QUOTE_IN_FINAL_BILLING =
    "***Job has been set for final billing. Press a key and change.       ";

// Empty when the two go together.
std::string_view get_source_status_message(const ProductionBillingRecord& record) {
  // An order must be open or applied to a quote, and no other source may be open. Source P with
  // status B gets the second message, source V with status O the first.
  const bool open = record.billing_status == BILLING_OPEN_ORDER;
  if (record.source != SOURCE_ORDER) {
    return open ? "Status can be 'O' (open) only if source is 'P' (PO) ..press <Esc>..." : "";
  }
  if (open || record.billing_status == BILLING_APPLY) return "";
  return "Status must be 'O' (open) if source is 'P' (PO) ..press <Esc>...";
}

}  // namespace

// Decides what the source allows before anything is set from it. Besides a quote only the one
// purchase source of the policy is accepted. The job must already have been read by
// check_billing_job, since the speculative, final billing and quote tests all look at files_.jobs.
HookStatus OutsidePurchase::check_billing_source() {
  const bool quote = is_quote(record_);
  if (!quote && record_.source != policy_.purchase_source) return HOOK_REFUSE;
  if (quote && is_speculative(*files_.jobs)) {
    show_notice(terminal_, policy_.quote_on_speculative_job);
    return HOOK_REFUSE;
  }
  // The rate file's suggestion stands only until a source is accepted and brings its own default.
  if (is_adding()) {
    if (const auto status = find_rate_default_status(files_)) set_billing_status(*status);
  }
  if (quote && !check_quote_prerequisites()) return HOOK_REFUSE;

  // Must run before accepted_source_ is replaced below, because set_purchase_statuses looks there
  // for the source that the record had before.
  quote ? set_quote_statuses() : set_purchase_statuses();
  form_.set_protected(record_.net_reporting_category, quote);
  // The exchange stores the new source and hands the owner the one accepted before. The old value
  // is a temporary, so an owner that needs it after the call has to copy it.
  on_source_accepted(std::exchange(accepted_source_, record_.source));
  show_again(record_.source);
  return HOOK_GO_ON;
}

// A quote needs the quote values of the control file and a job that is not in final billing. The
// first case is refused without a text; the second shows one and waits for the clerk.
bool OutsidePurchase::check_quote_prerequisites() {
  if (!files_.control.has_quote_values) return false;
  if (!is_in_final_billing(*files_.jobs)) return true;
  if (policy_.beeps_before_final_billing) terminal_.beep();
  terminal_.print({policy_.final_billing_row, 1}, NO_QUOTE_IN_FINAL_BILLING,
                  terminal_.colors(NORMAL_COLORS).blink());
  beep_and_wait(terminal_);
  return false;
}

// The markup category is set as well, even for a kind without markup. set_purchase_statuses clears
// it in that case when the source turns from quote to purchase.
void OutsidePurchase::set_quote_statuses() {
  set_allowed_billing_statuses(QUOTE_STATUSES, BILLING_BILL);
  record_.net_reporting_category = QUOTE_REPORTING_CATEGORY;
  record_.markup_reporting_category = QUOTE_REPORTING_CATEGORY;
  show_again(record_.net_reporting_category);
  show_again(record_.markup_reporting_category);
}

void OutsidePurchase::set_purchase_statuses() {
  // A purchase may not keep a quote's reporting category, which here cannot be typed over.
  if (accepted_source_ == SOURCE_QUOTE && !carries_markup()) drop_markup();
  // Only a job flagged as quoted has its quotes searched for. mark_job_as_quoted sets that flag
  // when a quote is written.
  if (job_has_quotes(*files_.jobs)) {
    set_quote_application_statuses();
  } else {
    set_allowed_billing_statuses(policy_.statuses_on_unquoted_job, policy_.purchase_status);
  }
}

// Applying to a quote is offered only while the job is not in final billing and has a quote other
// than the record itself, which other_quotes leaves out when a saved record is changed.
void OutsidePurchase::set_quote_application_statuses() {
  if (is_in_final_billing(*files_.jobs) || other_quotes().empty()) {
    set_allowed_billing_statuses(policy_.statuses_without_open_quote, policy_.purchase_status);
  } else {
    set_allowed_billing_statuses(STATUSES_WITH_OPEN_QUOTE, policy_.purchase_status);
    // Has to follow the line above, which on a new record sets the purchase default and would
    // otherwise overwrite the applied status.
    if (state_.entry.entry_mode == policy_.applies_to_quote_in) set_billing_status(BILLING_APPLY);
  }
}

// A saved record keeps its status when the source is passed again; only a new record or a blank
// status takes the default.
void OutsidePurchase::set_allowed_billing_statuses(std::string_view allowed,
                                                   std::string_view default_status) {
  form_.field(record_.billing_status).allowed = allowed;
  if (is_adding() || record_.billing_status.is_blank()) set_billing_status(default_status);
}

void OutsidePurchase::set_billing_status(std::string_view status) {
  record_.billing_status = status;
  show_again(record_.billing_status);
}

// The dependent fields follow the status only when it agrees with the source, so a mismatch leaves
// the reason and the reporting categories as they were. The refusal is then silent, because the
// notice has already given the reason. The speculative job test runs in either case.
HookStatus OutsidePurchase::check_billing_status() {
  const std::string_view mismatch = get_source_status_message(record_);
  mismatch.empty() ? follow_billing_status() : show_notice(terminal_, {mismatch});
  if (record_.billing_status == BILLING_OPEN_ORDER && is_speculative(*files_.jobs)) {
    show_notice(terminal_, policy_.open_on_speculative_job);
    return HOOK_REFUSE;
  }
  return mismatch.empty() ? HOOK_GO_ON : HOOK_REFUSE_SILENT;
}

void OutsidePurchase::follow_billing_status() {
  const bool cancelled = record_.billing_status == BILLING_CANCEL;
  // A quote may keep its reason under the policy although the field is shut; check_cancel_reason
  // is prepared for that.
  const bool keeps_reason = cancelled || (is_quote(record_) && policy_.quote_keeps_cancel_reason);
  const bool reports_markup =
      !cancelled && carries_markup() && files_.reporting_categories.installed();
  form_.set_protected(record_.cancel_reason, !cancelled);
  form_.set_required(record_.markup_reporting_category, reports_markup);
  if (!keeps_reason) record_.cancel_reason.clear();

  if (cancelled) {
    record_.net_reporting_category = files_.control.cancelled_reporting_category;
    record_.markup_reporting_category.clear();
  } else if (!has_fixed_reporting_categories()) {
    const BillingCategoryRecord& category = *files_.categories;
    record_.net_reporting_category = category.net_reporting_category;
    if (reports_markup) record_.markup_reporting_category = category.markup_reporting_category;
  }
  // Shown only after all values are settled, so that fields and the texts beside them agree.
  show_again(record_.billing_status);
  show_again(record_.cancel_reason);
  show_again(record_.net_reporting_category);
  show_again(record_.markup_reporting_category);
}

// Also keeps the markup category shut in set_markup_field_access, so that such a quote's category
// can be changed neither by the status nor by typing.
bool OutsidePurchase::has_fixed_reporting_categories() const {
  return is_quote(record_) && policy_.quote_keeps_reporting_categories;
}

}  // namespace zemlo
