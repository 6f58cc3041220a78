/*
 * Lets posted invoices be changed directly, once a screen of warning has been accepted with Enter;
 * Esc makes the setup refuse. After that the hooks prepare the payee fields at events and before a
 * search or change, and clear the looked-up names before an insert or update and when a record is
 * matched. Displaying the client or the credit account runs its check again, so that the name
 * beside it follows the code.
 */
#include "programs/masters/payables_master.h"

#include <array>

#include "engine/messages.h"
#include "engine/painting.h"

namespace zemlo {
namespace {

constexpr Position WARNING_AT{4, 1};
// One element for each screen row: the 15 lines start at row 4 and end at row 18, so a longer text
// needs room below that.
constexpr std::array WARNING{
    "                            *** WARNING ***",
    "",
    "The option to maintain Payables Records if provided for two purposes.",
    "First, you can use it when initially converting to ZEMLO Accounts Payable",
    "in order to enter your existing payables into A/P.  Second, you can use",
    "it to correct certain kinds of errors in your payable records.",
    "",
    "HOWEVER, YOU SHOULDN'T USE THIS OPTION UNLESS YOU KNOW WHAT YOU ARE",
    "DOING, BECAUSE ANY CHANGES YOU MAKE IN THE AMOUNT OF MONEY TO BE PAID OR THE",
    "ACCOUNTING INFO WILL PROBABLY RESULT IN YOUR ACCOUNTING FIGURES BEING ",
    "INCORRECT.  This happens because NO ACCOUNTING is done for any changes ",
    "you make directly to the A/P Payables Records.",
    "",
    "If you want to enter the normal payables into A/P, you should do so by",
    "selecting options 1, 2 or 3 from the Vendor Invoice Menu.",
};

bool is_warning_accepted(FormState& state) {
  paint_header(state);
  Position at = WARNING_AT;
  for (const char* line : WARNING) {
    state.terminal.print(at, line);
    at = at.down(1);
  }
  clear_and_show_message(state.terminal,
                         "Press <ENTER> to continue or <Esc> to return to the menu.");
  return state.terminal.wait_enter_or_escape() == Key::ENTER;
}

}  // namespace

HookStatus PayablesMaster::hook_program_setup() {
  // The way back is whatever program the handover names.
  set_program_names("JULMERAN", state_.handover.return_program);
  return refuse_unless(is_warning_accepted(state_));
}

HookStatus PayablesMaster::hook_open_files() {
  state_.files.enlarge_handle_table(40);
  open_files(invoices_, vendors_, gl_accounts_, clients_);
  return HOOK_GO_ON;
}

// An error leads to MENU_PROGRAM instead of the return program named at setup.
void PayablesMaster::hook_error() { state_.handover.next_program = MENU_PROGRAM; }

// The kind of event is not looked at, so enable_master_payee_fields has to bear being called
// repeatedly for the same record.
HookStatus PayablesMaster::hook_event(EngineEvent /*event*/) {
  enable_master_payee_fields();
  return HOOK_GO_ON;
}

HookStatus PayablesMaster::hook_before_insert() {
  clear_master_lookup_names();
  return HOOK_GO_ON;
}

HookStatus PayablesMaster::hook_before_search_entry() {
  enable_master_payee_fields();
  return HOOK_GO_ON;
}

HookStatus PayablesMaster::hook_match_record() {
  clear_master_lookup_names();
  return HOOK_GO_ON;
}

HookStatus PayablesMaster::hook_before_change() {
  enable_master_payee_fields();
  return HOOK_GO_ON;
}

HookStatus PayablesMaster::hook_before_update() {
  clear_master_lookup_names();
  return HOOK_GO_ON;
}

// A field without a code file gets an empty Lookup.
Lookup PayablesMaster::hook_lookup_setup(const Field& field) {
  if (field.is(invoice_.vendor_code)) return {.file = &vendors_};
  if (field.is(invoice_.client_code)) return {.file = &clients_};
  if (field.is(invoice_.credit_account)) return {.file = &gl_accounts_};
  return {};
}

// The results are dropped, since a display has no entry to refuse.
void PayablesMaster::hook_after_field_display(Field& field) {
  if (field.is(invoice_.client_code)) check_client();
  if (field.is(invoice_.credit_account)) check_credit_account();
}

}  // namespace zemlo
