// Which rule guards which field, and the rules of the fields that name a record of another file.
#include "engine/painting.h"
#include "programs/prod_billing/billing_codes.h"
#include "programs/prod_billing/client_and_job.h"
#include "programs/prod_billing/markup.h"
#include "programs/prod_billing/outside_purchase.h"

namespace zemlo {
namespace {

// Shown by check_client_or_job only when the refused field is shut to the clerk. A field that can
// still be corrected is refused without this notice.
constexpr Notice JOB_NOT_BILLABLE{.text = "Nothing can be billed to this job. Press <Esc>.",
                                  .beep = false};

// Both ends belong to the range, so 4 and 99 are reserved while 3 and 100 are not. The 004 that
// set_quote_statuses gives to a quote lies inside it.
bool is_reserved_for_quotes(double reporting_category) {
  return reporting_category >= 4 && reporting_category <= 99;
}

}  // namespace

// Rules that can refuse a field return their answer at once. The date, description and discount
// rules only show or adjust something, so they fall through to the final HOOK_GO_ON. The
// accounting period is judged on its year, which the form lists after the month, so that both
// parts are there to compare.
HookStatus OutsidePurchase::check_field(const AcceptedField& entry) {
  if (entry.is(record_.client_code) || entry.is(record_.job_number)) {
    return check_client_or_job(entry.field);
  }
  if (entry.is(record_.billing_category)) return check_billing_category();
  if (entry.is(record_.source)) return check_billing_source();
  if (entry.is(record_.date.year)) check_future_date();
  if (entry.is(record_.period.year)) return check_accounting_period();
  if (entry.is(record_.vendor_code)) return look_up_billing_vendor();
  if (entry.is(record_.description_text)) show_expanded_description();
  if (entry.is(record_.net_amount)) return check_net_amount();
  if (entry.is(record_.markup_amount)) return check_markup_amount();
  if (entry.is(record_.billing_status)) return check_billing_status();
  if (entry.is(record_.net_reporting_category) || entry.is(record_.markup_reporting_category)) {
    return check_reporting_category(entry.field);
  }
  if (entry.is(record_.cancel_reason)) return check_cancel_reason(entry.field);
  if (entry.is(record_.discount_percent)) set_discount_date_access();
  return HOOK_GO_ON;
}

HookStatus OutsidePurchase::check_client_or_job(const Field& field) {
  const bool accepted = field.is(record_.client_code)
                            ? look_up_client(terminal_, files_.clients, field)
                            : check_billing_job();
  // With nothing to correct the entry ends here, and the list would cover the reason at once.
  if (!accepted && !field.can_be_entered()) show_notice(terminal_, JOB_NOT_BILLABLE);
  return refuse_unless(accepted);
}

// Reached when the job number is accepted and also from hook_after_field_display, hence the field
// is fetched here and not passed in. The job is sought under the client code of the record. The
// job read here is the one that the source and status rules later consult through files_.jobs, so
// those rules depend on this having succeeded.
bool OutsidePurchase::check_billing_job() {
  const Field& field = form_.field(record_.job_number);
  if (!look_up_job(terminal_, files_.jobs, record_.client_code, field)) return false;
  show_job_warning();
  return true;
}

HookStatus OutsidePurchase::check_billing_category() {
  const auto kind_code = kind_code_of(files_.control, record_.billing_category);
  // show_billing_category reads the category into files_.categories, from which the defaults below
  // are taken, so a category that is not on file must stop here.
  if (!kind_code || !show_billing_category()) return HOOK_REFUSE;
  // Noted before the kind code is overwritten, because only a change from a kind with markup to
  // one without has a markup to drop.
  const bool carried_markup = carries_markup();
  record_.kind_code = *kind_code;
  if (carried_markup && !carries_markup()) drop_markup();
  if (files_.reporting_categories.installed()) set_reporting_category_defaults();
  return HOOK_GO_ON;
}

// Fills only what is blank and leaves a typed category alone. With the net category at 120 and the
// markup category blank, 120 stays and only the markup category is taken from the billing
// category. A cancelled record gets the owner's cancelled category for the net amount and nothing
// for the markup. For a kind without markup, drop_markup clears whatever was just filled in for
// it.
void OutsidePurchase::set_reporting_category_defaults() {
  Text<3>& of_net = record_.net_reporting_category;
  Text<3>& of_markup = record_.markup_reporting_category;
  if (!of_net.is_blank() && !of_markup.is_blank()) return;
  const BillingCategoryRecord& category = *files_.categories;
  const bool cancelled = record_.billing_status == BILLING_CANCEL;
  if (of_net.is_blank()) {
    of_net = cancelled ? cancelled_reporting_category() : category.net_reporting_category;
  }
  if (of_markup.is_blank() && !cancelled) of_markup = category.markup_reporting_category;
  if (!carries_markup()) drop_markup();
  redisplay(state_, of_net);
  redisplay(state_, of_markup);
}

// The amount and its reporting category go together, so that neither is left without the other.
// The basis in markup_basis_net_ can stay, since compute_markup_amount works the markup out afresh
// whenever the amount is blank.
void OutsidePurchase::drop_markup() {
  record_.markup_amount.clear();
  record_.markup_reporting_category.clear();
  redisplay(state_, record_.markup_amount);
  redisplay(state_, record_.markup_reporting_category);
}

// A quote needs only a category that show_reporting_category accepts. Any other record is also
// refused the reserved range, even for a category on file: 050 is refused on a purchase, while 150
// passes if it is on file. The reserved range holds even where the reporting category file is not
// installed.
HookStatus OutsidePurchase::check_reporting_category(const Field& field) {
  const bool known = show_reporting_category(field);
  if (is_quote(record_) || !is_reserved_for_quotes(field.value.number())) {
    return refuse_unless(known);
  }
  show_note(terminal_, "4-99 reserved");
  return HOOK_REFUSE;
}

// The vendor is the owner's and never changes, so it is read only to fill an empty description.
HookStatus OutsidePurchase::look_up_billing_vendor() {
  if (!state_.handover.payables_installed || !record_.description_text.is_blank()) {
    return HOOK_GO_ON;
  }
  VendorFile& vendors = files_.vendors;
  if (!vendors.get_equal(record_.vendor_code)) {
    show_description(terminal_, form_.field(record_.vendor_code), vendors->name);
    return HOOK_REFUSE;
  }
  // The vendor's name and discount days are taken in the same step, so a description that is
  // already filled keeps this method from touching either of them.
  record_.description_text = vendors->name.view();
  record_.vendor_discount_days = vendors->terms.discount_days;
  redisplay(state_, record_.description_text);
  return HOOK_GO_ON;
}

// A reason that the status has shut is kept as it stands, since the clerk could not put it right,
// but a code on file is still spelled out.
HookStatus OutsidePurchase::check_cancel_reason(const Field& field) {
  // follow_billing_status protects this field unless the record is cancelled, so a shut field can
  // still hold a reason here.
  const bool can_be_typed = field.can_be_entered();
  if (field.value.is_blank()) {
    // The note row is cleared only for a field the clerk can type in. Passing a shut, blank reason
    // leaves the note of another field standing.
    if (can_be_typed) terminal_.blank_row(NOTE_ROW);
    return HOOK_GO_ON;
  }
  if (!files_.shorthand.get_equal(field.value)) {
    if (!can_be_typed) return HOOK_GO_ON;
    show_note(terminal_, "Invalid code !", ERROR_COLORS);
    return HOOK_REFUSE;
  }
  show_note(terminal_, files_.shorthand->text);
  return HOOK_GO_ON;
}

}  // namespace zemlo
