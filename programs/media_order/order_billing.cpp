/*
 * Fits the shared billing screen to an order. It reads the client, number and vendor straight from
 * the order record, and offers them as the first billing record while that record is new. Vendor
 * and media type supply the commission percent.
 */
#include "programs/media_order/order_billing.h"

#include "engine/painting.h"

namespace zemlo {
namespace {

// An order may run for a full year.
constexpr int MOST_DAYS_AHEAD = 360;

}  // namespace

MediaOrderBilling::MediaOrderBilling(FormState& state, PurchaseOrderRecord& order,
                                     const VendorRecord& vendor)
    : BillingScreen(state, {order.client_code, order.order_number, order.vendor_code},
                    MOST_DAYS_AHEAD),
      vendor_(vendor) {}

void MediaOrderBilling::preset_from_order() {
  if (!records_.is_new()) return;
  // When the client already has billing under this number, the MB contract is not offered, but
  // vendor, source and status still are.
  if (!records_.is_on_file(record_.client_code, contract_.number)) {
    preset(record_.mb_contract, contract_.number);
  }
  preset(record_.vendor_code, contract_.vendor_code);
  preset_source_and_status();
}

void MediaOrderBilling::preset_source_and_status() {
  if (!records_.is_new()) return;
  preset(record_.source, form_.field(record_.source).default_value);
  preset(record_.status, form_.field(record_.status).default_value);
}

void MediaOrderBilling::preset_new_record() {
  record_.commission_percent = vendor_.commission_percent;
  record_.vendor_commission.store_right("0.00");
}

void MediaOrderBilling::apply_own_rules(const BillingEntry& entry) {
  if (entry.is(record_.mb_contract) && fill_blank_references()) {
    // The program filled these blanks, not the clerk, so the record has to be marked as changed
    // here.
    records_.mark_changed();
    redisplay(state_, record_.vendor_code);
  }
  // The vendor's percent comes first: if it is 15, a new media type leaves 15 standing, and if it
  // is blank, the type's percent goes in.
  if (entry.is(record_.media_type) && entry.changed && record_.commission_percent.is_blank()) {
    record_.commission_percent = media_types_->commission_percent;
    redisplay(state_, record_.commission_percent);
  }
}

bool MediaOrderBilling::checks_accounts() const {
  return state_.handover.ledger_installed || state_.handover.prof_reporting_installed;
}

void MediaOrderBilling::preset(FieldValue member, std::string_view value) {
  member.store(value);
  accepted_.accept(member);
}

}  // namespace zemlo
