/*
 * Answers the engine's hooks for media orders. The order's own vendor check is done here, and
 * whatever concerns billing records is passed to billing_, which works on the same order record
 * and reads the vendor record that check_vendor loads. A field goes through check_field first, and
 * hook_field_added then presets a new billing record from it. named_vendor_ carries the vendor
 * code from one check to the next, so that check_vendor can tell a retyped code from a new vendor.
 */
#include "programs/media_order/media_order.h"

#include "engine/messages.h"
#include "engine/painting.h"

namespace zemlo {

HookStatus MediaOrder::hook_program_setup() {
  set_program_names("FENTARIS", state_.handover.return_program);
  if (state_.handover.media_billing_installed) return HOOK_GO_ON;
  show_message_and_wait(
      terminal_, "Cannot accept Media P.O.'s without Media Billing installed.  Press <Esc>.");
  return HOOK_REFUSE;
}

HookStatus MediaOrder::hook_open_files() {
  state_.files.enlarge_handle_table(40);
  open_files(orders_, vendors_);
  billing_.open();
  return HOOK_GO_ON;
}

void MediaOrder::hook_error() { state_.handover.next_program = state_.handover.return_program; }

// Without this, a name kept for the last order's vendor would count as belonging to the next order
// too.
HookStatus MediaOrder::hook_event(EngineEvent /*event*/) {
  named_vendor_.clear();
  billing_.forget_contract();
  return HOOK_GO_ON;
}

// The presets follow the check but do not depend on its result, which goes back to the engine
// unchanged.
HookStatus MediaOrder::hook_field_added(const AcceptedField& entry) {
  const HookStatus status = check_field(entry);
  if (entry.is(order_.order_number)) billing_.preset_from_order();
  if (entry.is(order_.estimate)) billing_.preset_source_and_status();
  return status;
}

HookStatus MediaOrder::hook_before_insert() {
  // hook_match_record refuses a record without this letter, so an order saved without it could not
  // be found here again.
  order_.kind_letter = KIND_MEDIA;
  form_.unprotect(order_.vendor_name);
  billing_.clear_screen_areas();
  return HOOK_GO_ON;
}

HookStatus MediaOrder::hook_before_search_entry() {
  form_.unprotect(order_.vendor_name);
  return HOOK_GO_ON;
}

// Every candidate starts from the billing fields' own modes, whatever the last media type closed.
HookStatus MediaOrder::hook_match_record() {
  billing_.reset_billing_field_modes();
  if (order_.kind_letter != KIND_MEDIA) return HOOK_REFUSE;
  billing_.find_contract_billing_records();
  return HOOK_GO_ON;
}

HookStatus MediaOrder::hook_before_change() {
  // The name on file already belongs to this vendor. Accepting the same code again therefore keeps
  // a name typed for a separate check.
  named_vendor_ = order_.vendor_code;
  billing_.reset_billing_field_modes();
  return HOOK_GO_ON;
}

HookStatus MediaOrder::hook_before_update() {
  billing_.find_contract_billing_records();
  form_.unprotect(order_.vendor_name);
  return HOOK_GO_ON;
}

HookStatus MediaOrder::hook_before_delete() {
  billing_.keep_or_delete_billing_records();
  return HOOK_GO_ON;
}

Lookup MediaOrder::hook_lookup_setup(const Field& field) {
  if (field.is(order_.vendor_code)) return {.file = &vendors_};
  return billing_.lookup_for(field);
}

void MediaOrder::hook_after_field_display(Field& field) { billing_.after_field_display(field); }

HookStatus MediaOrder::check_field(const AcceptedField& entry) {
  if (entry.field.page == BILLING_PAGE) return billing_.check_media_billing_field(entry);
  if (entry.is(order_.vendor_code)) return refuse_unless(check_vendor());
  return billing_.check_first_page_field(entry);
}

// A name typed for a separate-check vendor lasts until the order goes to another vendor. A mistyped
// code must not cost it either, so the text for a missing vendor is only shown.
bool MediaOrder::check_vendor() {
  if (!vendors_.get_equal(order_.vendor_code)) {
    terminal_.print(form_.field(order_.vendor_name).position(), vendors_->name, FIELD_COLORS);
    return false;
  }
  const bool takes_any_name = vendors_->takes_separate_check();
  // With AB12 in named_vendor_ and a separate-check vendor, accepting AB12 again keeps the typed
  // name, while accepting XY99 replaces it with the one on file. A code that is not found returns
  // above and leaves AB12 remembered.
  if (!takes_any_name || order_.vendor_code != named_vendor_ || order_.vendor_name.is_blank()) {
    order_.vendor_name = vendors_->name;
  }
  named_vendor_ = order_.vendor_code;
  form_.set_protected(order_.vendor_name, !takes_any_name);
  redisplay(state_, order_.vendor_name);
  return true;
}

}  // namespace zemlo
