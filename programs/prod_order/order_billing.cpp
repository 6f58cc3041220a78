/*
 * Runs the billing form for a saved purchase order, with the order's rules, list and defaults laid
 * over the shared outside purchase form. New records are filled from order_, and the fields that
 * tie them to the order are then protected. Open purchases and quotes make up the billing that is
 * set against the order's amount. An update that moves a record to another category can be held
 * back once by a warning.
 */
#include "programs/prod_order/order_billing.h"

#include <utility>

#include "platform/print_picture.h"
#include "programs/prod_billing/billing_codes.h"
#include "programs/prod_order/order_warnings.h"

namespace zemlo {
namespace {

constexpr int LAST_SERIAL = 99999;

// A status in lower case gets an empty text here. The list capitalizes the status first, so there
// it does get its word.
std::string_view word_for_capital_status(std::string_view status) {
  return status == to_upper(status) ? billing_status_text(status) : "";
}

// The serial after 99998 is 99999, and after that comes 1, so 0 is not given out.
constexpr BillingPolicy ORDER_POLICY{
    .purchase_source = SOURCE_ORDER,
    .purchase_status = BILLING_OPEN_ORDER,
    .statuses_on_unquoted_job = "BHO",
    .statuses_without_open_quote = "BHCO",
    .applies_to_quote_in = MODE_CHANGE,
    .quote_keeps_reporting_categories = true,
    .quote_keeps_cancel_reason = true,
    .serial_after = [](int serial) { return serial % LAST_SERIAL + 1; },
    .status_beside_field = word_for_capital_status,
    .status_in_list =
        [](std::string_view status) { return get_status_short_text(to_upper(status)); },
    .list_row = 6,
    .amount_row = 7,
    .amount_caption = "PO Amount      ",
    .reporting_category_caption = "PR Cat ",
    .final_billing_row = WARNING_ROW,
    .beeps_before_final_billing = true,
    .negative_balance =
        {"WARNNING: After billing the balance will be less then zero.  Press <ESC>.", MESSAGE_ROW},
    .quote_on_speculative_job = {.text = "Can't have quotes on speculative jobs. Press ESC.",
                                 .ink = NORMAL_COLORS,
                                 .beep = false},
    .open_on_speculative_job =
        {.text = "Only Bill,Hold or Cancel status on speculative jobs.  Press <Esc>.",
         .ink = NORMAL_COLORS,
         .beep = false},
    .billed_not_changed = {"Billed records can't be changed. Press <Esc>."},
    .billed_not_deleted = {.text = "Billed records can't be deleted.  Press <Esc>.", .beep = false},
    .record_unreadable = {"Unable to read selected record from Production Billing.  Press <Esc>.",
                          MESSAGE_ROW},
    .billing_unequal = {.text = "Warning: Billing does not equal PO amount. Press <Esc>.",
                        .ink = MESSAGE_COLORS},
};

// Quotes are excluded, so that list_summary does not put one record under both open and quoted.
bool is_open(const ProductionBillingRecord& record) {
  return !is_quote(record) && record.billing_status == BILLING_OPEN_ORDER;
}

}  // namespace

OrderBilling::OrderBilling(FormState& state, BillingFiles& files, PurchaseOrderRecord& order)
    : OutsidePurchase(state, files, ORDER_POLICY), order_(order) {}

void OrderBilling::build_billing_list(BillingList& list) {
  list.add_order(files_.scan, order_.po_number(), order_.vendor_code);
}

// A quote counts whatever its status; another record counts while it is an open order and drops
// out once it is billed, held or cancelled.
bool OrderBilling::counts_as_billing(const ProductionBillingRecord& record) const {
  return is_quote(record) || is_open(record);
}

std::vector<std::string> OrderBilling::list_summary(const BillingList& list) const {
  std::vector<std::string> lines{
      print_picture("$$###,###.## on Purchase Orders", {amount_to_bill()})};
  // With no billing the order's amount stands alone. Otherwise a part that is zero is left out:
  // 300 open and no quotes gives the amount and the open part.
  if (billing_total() == 0) return lines;
  const double open = list.total(is_open);
  const double quoted = list.total(is_quote);
  if (open != 0) lines.push_back(print_picture(", $$###,###.## open,", {open}));
  if (quoted != 0) lines.push_back(print_picture("$$###,###.## Quote.", {quoted}));
  return lines;
}

// The billing period is the month and year of the order's date, not the current accounting period.
ProductionBillingRecord OrderBilling::new_record() const {
  const Date& date = order_.date;
  return {.client_code = order_.client_code,
          .job_number = order_.job_number,
          .date = {date.year, date.month, date.day},
          .po_number = Text<5>(order_.po_number()),
          .vendor_code = order_.vendor_code,
          .description_text = Text<50>(order_.vendor_name),
          .period = {date.year, date.month}};
}

// These came from the order and must go on matching it. Vendor, description and period are filled
// in too but are not protected here.
void OrderBilling::protect_given_fields() {
  form_.protect(record_.client_code);
  form_.protect(record_.job_number);
  form_.protect(record_.po_number);
  form_.protect(record_.date);
}

void OrderBilling::show_job_warning() {
  warn_of_final_billing(terminal_, *files_.jobs, /*entering=*/true);
}

Text<3> OrderBilling::cancelled_reporting_category() const {
  return files_.control.cancelled_reporting_category;
}

// Client and job are fixed, so only a new category can move the record. One warning a run will do.
HookStatus OrderBilling::hook_before_update() {
  const bool moved = record_.billing_category != files_.billing.stored().billing_category;
  // The flag is tested last, so it is set when the warning really appears and not by an update
  // that leaves the category alone. The first such update is refused and the clerk goes back to
  // the form; the next one passes to the inherited hook.
  if (moved && state_.settings.change_warning && !std::exchange(change_warning_shown_, true)) {
    show_billing_change_warning(terminal_);
    resume_behind_defaults();
    return HOOK_REFUSE;
  }
  return OutsidePurchase::hook_before_update();
}

}  // namespace zemlo
