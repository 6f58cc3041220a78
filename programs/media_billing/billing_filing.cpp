// Choosing the record on the billing screen, filing it, and going on to the next.
#include "engine/painting.h"
#include "programs/media_billing/billing_screen.h"

namespace zemlo {

// A blank MB contract is the clerk's word that there are no more records, and ends the pass.
void BillingScreen::check_media_contract_field(const BillingEntry& entry) {
  if (record_.mb_contract.is_blank()) {
    begin_record_with_defaults();
    show_record();
    if (!goes_backward(state_.entry.exit_key)) {
      state_.entry.field_number = form_.fields.back().number;
    }
    return;
  }
  if (!entry.changed) return;

  const MediaBillingRecord typed = record_;
  if (!records_.read(typed.mb_contract.str())) {
    begin_record_with_defaults();
    record_.mb_contract = typed.mb_contract;
    record_.media_type = accepted_.of(form_.field(record_.media_type));
    preset_new_record();
  }
  show_record();
}

void BillingScreen::begin_record_with_defaults() {
  records_.begin_new(contract_.client_code);
  for (const Field* field : form_.fields_in(record_)) {
    if (!field->default_value.empty()) field->value.store(field->default_value);
  }
  fill_blank_references();
}

// The engine never lets PgDn skip the last field, so paging leaves from the one before it.
bool BillingScreen::ends_record(const Field& field) {
  return field.is(record_.comments) ||
         (field.is(record_.discount_expiry.year) && state_.entry.skips.page);
}

HookStatus BillingScreen::leave_media_billing_screen() {
  if (record_.mb_contract.is_blank()) return HOOK_GO_ON;
  EntryState& entry = state_.entry;
  fill_blank_references();
  const bool filed = file_record_shown();
  for (Field* field : form_.fields_in(record_)) field->previous_value = field->value.view();

  // A record that could not be filed stays on the screen, whichever key was pressed. The MB
  // contract is then the only way off it that does not cost the order or invoice.
  if (!filed) form_.unprotect(record_.mb_contract);
  if (entry.skips.complete) return refuse_unless(filed && complete_contract());
  if (filed && entry.skips.page) show_next_media_billing_record();
  entry.field_number = form_.field(record_.mb_contract).number;
  state_.terminal.beep();
  return HOOK_REFUSE_SILENT;
}

bool BillingScreen::file_media_billing_record(const BillingRecords::Posting& posting) {
  display_.clear_notice();
  const bool was_new = records_.is_new();
  if (!was_new && !records_.is_changed()) return true;

  const FileStatus status = records_.file(posting);
  if (status != STATUS_SUCCESS) {
    display_.report_media_billing_error(status);
    return false;
  }
  display_.show_notice(concat("Media Billing record ", was_new ? "filed" : "updated", " for ",
                              record_.client_code, "-", record_.mb_contract));
  show_record();
  return true;
}

// The first record follows the last.
void BillingScreen::show_next_media_billing_record() {
  const ContractKey contract = contract_key();
  if (!records_.read_next(contract)) {
    state_.terminal.beep();
    if (!records_.read_first(contract)) records_.begin_new(contract.client_code);
    fill_blank_references();
  }
  show_record();
}

void BillingScreen::keep_or_delete_billing_records() {
  const ContractKey contract = contract_key();
  bool found = records_.read_first(contract);
  if (found) {
    form_.current_page = BILLING_PAGE;
    paint_screen_page(state_);
  }
  while (found) {
    show_record();
    if (!display_.ask_to_delete()) {
      found = records_.read_next(contract);
      continue;
    }
    const FileStatus status = records_.remove();
    if (status != STATUS_SUCCESS) display_.report_media_billing_error(status);
    // A record that is still there is offered again, as it now stands.
    found = records_.read_from(contract, record_.mb_contract.str());
  }
  // The order or invoice may outlive this, when another workstation has changed it.
  find_contract_billing_records();
}

}  // namespace zemlo
