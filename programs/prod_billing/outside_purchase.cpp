// The visit to the billing form: its list, and how an Add, a Change or a Delete begins.
#include "programs/prod_billing/outside_purchase.h"

#include "engine/add_command.h"
#include "engine/amounts.h"
#include "engine/change_command.h"
#include "engine/delete_command.h"
#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/painting.h"
#include "programs/prod_billing/billing_codes.h"
#include "programs/prod_billing/cents.h"
#include "programs/prod_billing/client_and_job.h"
#include "programs/prod_billing/list_window.h"
#include "programs/prod_billing/shorthand.h"

namespace zemlo {
namespace {

constexpr std::string_view HELP_NAME = "VELQUORN";
constexpr std::string_view BUILDING_NOTICE =
    "Building PO list from Production Billing...please wait...";
constexpr int AMOUNT_WIDTH = 12;

// The two amounts stand beneath each other when the policy's caption is as long as "difference
// ", which has 15 characters.
std::string amount_line(std::string_view caption, double amount) {
  return concat(caption, fit(fn_format_amount(amount), AMOUNT_WIDTH));
}

}  // namespace

// The record worked on here is the billing file's buffer, which is also the form. Values given to
// it are therefore what the clerk sees and what gets written. The form is handed this object for
// its hooks.
OutsidePurchase::OutsidePurchase(FormState& state, BillingFiles& files, const BillingPolicy& policy)
    : ProgramHooks(state),
      files_(files),
      record_(*files.billing),
      policy_(policy),
      second_form_(state, *this, HELP_NAME) {}

void OutsidePurchase::run_outside_purchase_form(double amount) {
  // The notice is painted and refreshed before the scan, which may take a while.
  clear_and_show_message(terminal_, BUILDING_NOTICE, NORMAL_COLORS);
  terminal_.refresh();
  // Rounded at the start, so that later differences are taken between whole cents.
  amount_to_bill_ = whole_cents(amount);
  shorthand_marker_ = load_shorthand_marker(files_.shorthand);
  // Emptied first, so that a second run does not add to the list of the one before.
  list_ = {};
  build_billing_list(list_);
  second_form_.run([this] { run_billing_list(); });
}

void OutsidePurchase::run_billing_list() {
  ListWindow window(state_, policy_.list_row);
  for (;;) {
    // Lines and summary are made anew on each pass, so the effect of the last command shows at
    // once.
    const Key command =
        window.ask_command(list_.lines(policy_.status_in_list), list_summary(list_));
    if (command == Key::F1) {
      add_records(state_);
    } else if (command == Key::F2 || command == Key::F3) {
      work_on_line(window.picked_line(), command);
    } else {
      break;
    }
  }
  // Whole cents make this comparison exact. An amount of 100.00 against records of 60.00 and 39.99
  // leaves 0.01 and brings the notice, after which the clerk leaves all the same.
  if (difference() != 0) show_notice(terminal_, policy_.billing_unequal);
}

void OutsidePurchase::work_on_line(int line, Key command) {
  // Taken before the command runs, because the same position serves both the read into the form
  // and the later read through scan that decides whether the line is replaced or removed.
  const RecordPosition position = list_.position_of(line);
  // This fills the buffer that the Change or Delete then works on, so neither is started when the
  // read fails.
  if (files_.billing.get_direct(position)) {
    paint_screen_page(state_);
    display_all_fields(state_);
    if (command == Key::F2) run_change_command(state_);
    if (command == Key::F3) run_delete_command(state_);
  } else {
    show_notice(terminal_, policy_.record_unreadable);
  }
  // However the command ended, the record may be changed or gone: here or at another workstation.
  files_.scan.get_direct(position) ? list_.replace(line, *files_.scan) : list_.remove(line);
}

// Records that found no room for a line are included, as long as they pass counts_as_billing.
double OutsidePurchase::billing_total() const {
  return list_.total([this](const auto& record) { return counts_as_billing(record); });
}

// Positive while something is left to bill and negative when too much is billed: 250.00 against
// 300.00 gives -50.00.
double OutsidePurchase::difference() const {
  return whole_cents(amount_to_bill_ - billing_total());
}

HookStatus OutsidePurchase::hook_event(EngineEvent event) {
  if (event == EVENT_NEW_RECORD) begin_new_record();
  // The inserted record joins the list here, so nothing has to be scanned again after an Add.
  if (event == EVENT_LIST_ADD) list_.append(files_.billing);
  if (event == EVENT_PAGE_CHANGE) state_.entry.page_veto = false;
  if (event == EVENT_FIELD_ESCAPE) under_description_window_.reset();
  if (event == EVENT_BEFORE_FIELD) {
    if (state_.field().is(record_.client_code)) show_invoice_amount_difference();
    // Moving to any field other than the net amount closes the description window.
    if (!state_.field().is(record_.net_amount)) close_description_window();
  }
  return HOOK_GO_ON;
}

// Reading and painting the form afresh leaves nothing of what the last record's rules did to it.
void OutsidePurchase::begin_new_record() {
  read_form_definition(state_);
  paint_screen_page(state_);
  // Protection comes after the definition is read, since that reading would undo it.
  protect_given_fields();
  // This replaces the whole record, so the source and status from the policy have to follow it.
  record_ = new_record();
  record_.source = policy_.purchase_source;
  record_.billing_status = policy_.purchase_status;
  // The defaults are copied once the record is complete, so that they include the policy's source
  // and status.
  for (Field& field : form_.fields) field.default_value = field.value.view();
  note_accepted_values();
}

HookStatus OutsidePurchase::hook_before_change() {
  // Protection left over from the record before is cleared by this reading, and what a Change
  // needs is then set again. Client, job and order number stay fixed during a Change.
  read_form_definition(state_);
  protect_given_fields();
  form_.protect(record_.client_code);
  form_.protect(record_.job_number);
  form_.protect(record_.po_number);
  form_.field(record_.source).previous_value = record_.source.view();  // F10 brings it back
  note_accepted_values();
  // The answer comes last, when the form is already prepared, and a refusal keeps the Change from
  // going ahead.
  return refuse_if_billed(policy_.billed_not_changed);
}

HookStatus OutsidePurchase::hook_before_delete() {
  return refuse_if_billed(policy_.billed_not_deleted);
}

HookStatus OutsidePurchase::refuse_if_billed(const Notice& notice) {
  // The record as the file last held it decides, so a status typed over on the form makes no
  // difference.
  if (!is_billed(files_.billing.stored())) return HOOK_GO_ON;
  show_notice(terminal_, notice);
  return HOOK_REFUSE;
}

// Keeps the source and net amount that an Add or a Change starts from. The record must already be
// in place, so both callers do this after setting up the form.
void OutsidePurchase::note_accepted_values() {
  accepted_source_ = record_.source;
  markup_basis_net_ = record_.net_amount;
}

void OutsidePurchase::resume_behind_defaults() {
  // The number is looked up through the record's member, so it follows the form definition if the
  // fields are renumbered.
  state_.entry.start_field = form_.field(record_.discount_percent).number;
}

// The difference is summed from the list on each call. With 500.00 to bill and 420.00 billed, the
// second row shows 80.00.
void OutsidePurchase::show_invoice_amount_difference() {
  const Position at{policy_.amount_row, DESCRIPTION_COLUMN};
  terminal_.print(at, amount_line(policy_.amount_caption, amount_to_bill_));
  terminal_.print(at.down(1), amount_line("difference     ", difference()));
}

}  // namespace zemlo
