/*
 * Enters purchase orders of one kind: new records are stamped with KIND_AGENCY, and a search
 * refuses records with another letter. The remaining rules tie the vendor name to the vendor code.
 * named_vendor_ holds the code last displayed or accepted, which lets check_vendor tell a changed
 * code from a repeated one.
 */
#include "programs/agency/agency_order.h"

#include "engine/listing_question.h"
#include "engine/painting.h"

namespace zemlo {

HookStatus AgencyOrder::hook_program_setup() {
  set_program_names("OLVINTER", state_.handover.return_program);
  return HOOK_GO_ON;
}

HookStatus AgencyOrder::hook_open_files() {
  open_files(orders_, vendors_);
  return HOOK_GO_ON;
}

void AgencyOrder::hook_before_exit() { ask_listing_question(state_, ORDER_LISTING); }

void AgencyOrder::hook_error() { state_.handover.next_program.clear(); }

HookStatus AgencyOrder::hook_before_insert() {
  form_.unprotect(order_.vendor_name);
  order_.kind_letter = KIND_AGENCY;
  return HOOK_GO_ON;
}

HookStatus AgencyOrder::hook_before_update() {
  form_.unprotect(order_.vendor_name);
  return HOOK_GO_ON;
}

HookStatus AgencyOrder::hook_before_search_entry() {
  form_.unprotect(order_.vendor_name);
  return HOOK_GO_ON;
}

HookStatus AgencyOrder::hook_match_record() {
  return refuse_unless(order_.kind_letter == KIND_AGENCY);
}

Lookup AgencyOrder::hook_lookup_setup(const Field& field) {
  if (field.is(order_.vendor_code)) return {.file = &vendors_};
  return {};
}

void AgencyOrder::hook_after_field_display(Field& field) {
  if (!field.is(order_.vendor_code)) return;
  // The name shown with a record counts as belonging to its code, so accepting the same code again
  // does not replace it.
  named_vendor_ = order_.vendor_code;
  if (!order_.vendor_code.is_blank()) look_up_vendor();
}

HookStatus AgencyOrder::check_field(const AcceptedField& entry) {
  if (entry.is(order_.vendor_code)) return refuse_unless(check_vendor());
  return HOOK_GO_ON;
}

bool AgencyOrder::check_vendor() {
  if (!look_up_vendor()) return false;

  // A name that the clerk cannot correct must not be left over from another vendor.
  const bool separate_check = vendors_->takes_separate_check();
  // Compared before named_vendor_ is updated, or no change would ever be seen. Going from vendor
  // A100 to B200 replaces the name; if B200 takes a separate check, the old name stays, but its
  // field is opened for correction.
  if (!separate_check && order_.vendor_code != named_vendor_) order_.vendor_name = vendors_->name;
  named_vendor_ = order_.vendor_code;
  form_.set_protected(order_.vendor_name, !separate_check);
  redisplay(state_, order_.vendor_name);
  return true;
}

// An order without a name takes the vendor's.
bool AgencyOrder::look_up_vendor() {
  if (!vendors_.get_equal(order_.vendor_code)) {
    const Field& name = form_.field(order_.vendor_name);
    // Painted over the name on the screen only; the name in the record is unchanged.
    terminal_.print(name.position(), fit("* Not in vendor file", name.length()));
    return false;
  }
  if (order_.vendor_name.is_blank()) order_.vendor_name = vendors_->name;
  return true;
}

}  // namespace zemlo
