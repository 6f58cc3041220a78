// How the billing screen follows the first page, and what it shows and lists beside its fields.
#include "programs/media_billing/billing_screen.h"

#include "engine/painting.h"

namespace zemlo {

BillingScreen::BillingScreen(FormState& state, const ContractFields& contract, int most_days_ahead)
    : state_(state), form_(state.form), contract_(contract), most_days_ahead_(most_days_ahead) {}

void BillingScreen::open() {
  open_files(clients_, media_types_, categories_, gl_accounts_);
  records_.open();
}

void BillingScreen::add_page(FormDefinition& form, const BillingPage& page) {
  add_billing_page(form, record_, page);
}

void BillingScreen::forget_contract() {
  contract_in_hand_.reset();
  records_.begin_new("");
  reset_billing_field_modes();
}

void BillingScreen::find_contract_billing_records() {
  contract_in_hand_ = contract_key();
  if (!records_.read_first(*contract_in_hand_)) records_.begin_new(contract_.client_code);
  // The record of another contract may have locked it.
  if (record_.status != BILLING_STATUS_INVOICED) form_.unprotect(record_.mb_contract);
  if (fill_blank_references() && !records_.is_new()) records_.mark_changed();
  show_record();
}

void BillingScreen::reset_billing_field_modes() {
  for (const BillingLine& line : billing_lines(record_)) {
    form_.unprotect(line.amount);
    form_.unprotect(line.booking);
  }
  form_.unprotect(record_.discount_expiry);
}

HookStatus BillingScreen::check_first_page_field(const AcceptedField& entry) {
  form_.set_protected(record_.mb_contract, record_.status == BILLING_STATUS_INVOICED);
  if (entry.is(contract_.client_code) && !show_client_name()) return HOOK_REFUSE;

  // The contract may also have come into the form without being typed.
  const bool names_contract = entry.is(contract_.client_code) || entry.is(contract_.number);
  if (names_contract && !contract_.number.is_blank() && contract_in_hand_ != contract_key()) {
    find_contract_billing_records();
  }
  return HOOK_GO_ON;
}

void BillingScreen::after_field_display(const Field& field) {
  if (field.is(contract_.client_code)) show_client_name();
  if (field.is(record_.mb_contract)) display_.show_media_billing_header(contract_key().prefix);
  if (field.is(record_.media_type)) show_media_type();
}

Lookup BillingScreen::lookup_for(const Field& field) {
  if (field.is(contract_.client_code)) return {.file = &clients_};
  if (field.is(record_.media_type)) {
    return {.file = &media_types_, .lookup_texts = {.key_prefix = record_.client_code.str()}};
  }
  for (const BillingLine& line : billing_lines(record_)) {
    if (field.is(line.booking.account)) return {.file = &gl_accounts_};
    if (field.is(line.booking.category)) return {.file = &categories_};
  }
  return {};
}

void BillingScreen::clear_screen_areas() {
  if (form_.current_page == BILLING_PAGE) display_.clear_screen_areas();
}

ContractKey BillingScreen::contract_key() const {
  return {contract_.client_code.str(), std::string(trim_right(contract_.number))};
}

bool BillingScreen::fill_blank_references() {
  const MediaBillingRecord before = record_;
  if (record_.vendor_code.is_blank()) record_.vendor_code = contract_.vendor_code;
  if (record_.invoice_number.is_blank()) record_.invoice_number = contract_.invoice_number;
  return image_of(record_) != image_of(before);
}

void BillingScreen::show_record() {
  accepted_.accept(record_);
  note_record_taken_up();
  display_all_fields(state_);
}

// False when the client is not on file.
bool BillingScreen::show_client_name() {
  *clients_ = {};
  const bool found = !contract_.client_code.is_blank() && clients_.get_equal(contract_.client_code);
  state_.terminal.print(form_.field(contract_.client_code).beside(), clients_->name);
  return found;
}

// False when the client has no such media type. The figures go on following the billing type they
// had, so the name of that type stays on the screen; only a record without a media type names none.
bool BillingScreen::show_media_type() {
  *media_types_ = {};
  const bool is_blank = record_.media_type.is_blank();
  const bool found = !is_blank && media_types_.get_equal(record_.client_code, record_.media_type);
  display_.show_media_type_name(media_types_->name);
  if (found) {
    billing_type_ = billing_type_of(*media_types_);
    display_.show_billing_type(billing_type_name(billing_type_));
  } else if (is_blank) {
    display_.show_billing_type("");
  }
  return found;
}

}  // namespace zemlo
