#include "programs/media_invoice/invoice_billing.h"

#include "engine/amounts.h"
#include "engine/painting.h"
#include "programs/media_billing/decimal_text.h"
#include "programs/media_invoice/cross_reference.h"
#include "programs/media_invoice/settlement.h"

namespace zemlo {
namespace {

// The same month of next year is too far ahead.
constexpr int MOST_DAYS_AHEAD = 359;

// What does not fit is left for the clerk to type.
void preset_amount(FieldValue field, std::string_view amount) {
  if (fn_is_blank(amount) || !store_amount(field, numeric_value(amount))) field.clear();
}

}  // namespace

MediaInvoiceBilling::MediaInvoiceBilling(FormState& state, UnpostedInvoiceRecord& invoice)
    : BillingScreen(state,
                    {invoice.client_code, invoice.contract_number, invoice.vendor_code,
                     invoice.invoice_number},
                    MOST_DAYS_AHEAD),
      invoice_(invoice) {}

void MediaInvoiceBilling::open() {
  BillingScreen::open();
  cross_reference_.open();
}

void MediaInvoiceBilling::clear_screen_areas() {
  const Field& client = form_.field(contract_.client_code);
  if (form_.current_page == client.page) {
    const Position name = client.beside();
    state_.terminal.blank(name, LINE_WIDTH - name.column + 1);
  }
  BillingScreen::clear_screen_areas();
}

void MediaInvoiceBilling::refer_to_invoice() {
  record_.vendor_code = invoice_.vendor_code;
  record_.invoice_number = invoice_.invoice_number;
}

void MediaInvoiceBilling::preset_new_record() {
  preset_amount(record_.vendor_gross, invoice_.gross_amount);
  preset_amount(record_.commission_percent, invoice_.commission_percent);
  preset_amount(record_.vendor_commission, amount_less(invoice_.gross_amount, invoice_.amount));
  preset_amount(record_.vendor_net, invoice_.amount);
  record_.client_net = record_.vendor_net;
}

void MediaInvoiceBilling::apply_own_rules(const BillingEntry& entry) {
  if (entry.is(record_.client_net)) note_client_net(entry);
  if (!entry.changed) return;
  if (entry.is(record_.mb_contract)) fill_blank_references();
  if (entry.is(record_.source)) refer_to_invoice();
  redisplay(state_, record_.vendor_code);
  redisplay(state_, record_.invoice_number);
}

// Coming back to the field, or filing a second time, does not make the clerk's own figure the one
// before the edit.
void MediaInvoiceBilling::note_client_net(const BillingEntry& entry) {
  if (entry.before != net_as_left_) net_before_edit_ = numeric_value(entry.before);
  net_as_left_ = record_.client_net.str();
}

bool MediaInvoiceBilling::file_record_shown() {
  return file_media_billing_record([&] {
    if (!is_conversion(records_.kept(), record_)) return STATUS_SUCCESS;
    return post_media_cross_reference(cross_reference_, record_, net_before_edit_);
  });
}

// The entry may yet come back to this screen, so the record shown is taken up again.
bool MediaInvoiceBilling::complete_contract() {
  const std::string shown = record_.mb_contract.str();
  const bool settled = settle_contract_billing_records();
  records_.read(shown) ? show_record() : find_contract_billing_records();
  return settled;
}

bool MediaInvoiceBilling::settle_contract_billing_records() {
  for (const Settlement& settlement : find_settlements(records_, contract_key())) {
    if (!records_.read(settlement.mb_contract) || !awaits_settling(record_)) continue;
    record_.source = settlement.source;
    records_.mark_changed();
    if (!file_media_billing_record()) return false;
  }
  return true;
}

}  // namespace zemlo
