/*
 * Ties the form engine to production purchase orders through its hooks. Setup refuses to go on
 * unless time billing is installed, and then the files are opened. Accepted fields are checked
 * against the vendor, client, job and order files, and a saved order passes to billing_, which
 * works on the same record through order_. Field protection is shared state: hook_before_change
 * locks the fields that identify an order, and the hooks for a new record and for a search unlock
 * them again.
 */
#include "programs/prod_order/production_order.h"

#include "engine/listing_question.h"
#include "engine/painting.h"
#include "programs/prod_billing/client_and_job.h"
#include "programs/prod_order/order_warnings.h"
#include "records/kind_letters.h"

namespace zemlo {
namespace {

constexpr std::string_view NOT_INSTALLED =
    "Time & Prod. Billing is not installed.  Check manual.  Press <Esc>.";
constexpr int NOT_INSTALLED_ROW = 12;

constexpr Notice PO_NUMBER_TAKEN{
    .text = "PO for this vendor exists. PO must be a unique. Press ESC.",
    .row = WARNING_ROW,
    .ink = NORMAL_COLORS};
constexpr Notice VENDOR_GONE{.text = "Without its vendor this order can't be changed. Press <Esc>.",
                             .beep = false};

}  // namespace

HookStatus ProductionOrder::hook_program_setup() {
  set_program_names("CASTIMOR", state_.handover.return_program);
  state_.switches.events_on = true;
  if (state_.handover.time_billing_installed) return HOOK_GO_ON;
  terminal_.show_message_line(NOT_INSTALLED_ROW, NOT_INSTALLED, ERROR_COLORS);
  beep_and_wait(terminal_);
  return HOOK_REFUSE;
}

HookStatus ProductionOrder::hook_open_files() {
  // Has to come before the openings below, which need the larger table.
  state_.files.enlarge_handle_table(40);
  open_files(orders_, other_orders_);
  files_.open();
  return HOOK_GO_ON;
}

void ProductionOrder::hook_before_exit() {
  // Tests the same flag as the setup, so an installation refused there is not asked about a
  // listing.
  if (state_.handover.time_billing_installed) ask_listing_question(state_, ORDER_LISTING);
}

HookStatus ProductionOrder::hook_event(EngineEvent event) {
  if (event == EVENT_NEW_RECORD) set_identity_protected(false);
  if (event == EVENT_PAGE_CHANGE) state_.entry.page_veto = false;
  // Billing waits for the save, so an entry that is given up leaves no billing records behind.
  if (event == EVENT_RECORD_SAVED) billing_.run();
  return HOOK_GO_ON;
}

HookStatus ProductionOrder::hook_before_search_entry() {
  // Lifts the lock left by an earlier Change, so that these fields can be searched on.
  set_identity_protected(false);
  return HOOK_GO_ON;
}

HookStatus ProductionOrder::hook_before_change() {
  set_identity_protected(true);
  return HOOK_GO_ON;
}

// The billing records repeat these five, so a Change must leave them as they are.
void ProductionOrder::set_identity_protected(bool is_protected) {
  form_.set_protected(order_.vendor_code, is_protected);
  form_.set_protected(order_.vendor_name, is_protected);
  form_.set_protected(order_.po_number(), is_protected);
  form_.set_protected(order_.client_code, is_protected);
  form_.set_protected(order_.job_number, is_protected);
}

HookStatus ProductionOrder::hook_match_record() {
  // Media and agency orders share this file; refusing them keeps the program to its own kind.
  return refuse_unless(order_.kind_letter == KIND_PRODUCTION);
}

HookStatus ProductionOrder::hook_before_insert() {
  // No field of the form holds the letter. Without this line hook_match_record would refuse the
  // new order later.
  order_.kind_letter = KIND_PRODUCTION;
  return HOOK_GO_ON;
}

HookStatus ProductionOrder::hook_field_added(const AcceptedField& entry) {
  // The uniqueness test is kept out of check_field because an order already on file would find
  // itself there and be refused.
  return entry.is(order_.po_number()) ? check_po_number_is_unique() : check_field(entry);
}

HookStatus ProductionOrder::check_po_number_is_unique() {
  // The kind letter is not compared, so a media order with the same vendor and number also counts
  // as taken.
  if (!other_orders_.get_equal(order_.vendor_code, order_.po_number())) return HOOK_GO_ON;
  show_notice(terminal_, PO_NUMBER_TAKEN);
  return HOOK_REFUSE;
}

HookStatus ProductionOrder::check_field(const AcceptedField& entry) {
  if (entry.is(order_.vendor_code)) return check_vendor();
  if (entry.is(order_.client_code)) {
    return refuse_unless(look_up_client(terminal_, files_.clients, entry.field));
  }
  if (entry.is(order_.job_number)) return refuse_unless(po_check_billing_job(entry.field));
  return HOOK_GO_ON;
}

HookStatus ProductionOrder::check_vendor() {
  VendorFile& vendors = files_.vendors;
  Field& name = form_.field(order_.vendor_name);
  const bool changing = state_.entry.entry_mode == MODE_CHANGE;
  if (!vendors.get_equal(order_.vendor_code)) {
    terminal_.print(name.position(), fit("* Not in vendor file", name.length()));
    if (changing) show_notice(terminal_, VENDOR_GONE);
    return HOOK_REFUSE;
  }
  // Fills in a blank name only; one already on the order is kept even if the vendor file differs.
  if (order_.vendor_name.is_blank()) order_.vendor_name = vendors->name;
  display_field(state_, name);
  const bool nameless = order_.vendor_name.is_blank() && !vendors->takes_separate_check();
  // Includes `changing` because this call would otherwise unlock the name that hook_before_change
  // has just locked.
  form_.set_protected(order_.vendor_name, changing || nameless);
  return HOOK_GO_ON;
}

bool ProductionOrder::po_check_billing_job(const Field& field) {
  // Cleared before the lookup, so that a warning about the previous job goes away even when the
  // new job isn't found.
  terminal_.blank_row(WARNING_ROW);
  if (!look_up_job(terminal_, files_.jobs, order_.client_code, field)) return false;
  warn_of_final_billing(terminal_, *files_.jobs, state_.entry.entry_mode != MODE_SEARCH);
  return true;
}

void ProductionOrder::hook_after_field_display(Field& field) {
  if (field.is(order_.client_code)) look_up_client(terminal_, files_.clients, field);
  // The result is dropped: here the call serves to show the job's name and any warning, and a
  // missing job refuses nothing.
  if (field.is(order_.job_number)) po_check_billing_job(field);
}

}  // namespace zemlo
