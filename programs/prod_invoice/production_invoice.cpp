/*
 * Enters production invoices and, once one is saved, opens the form for its billing records. Setup
 * refuses to go on without time billing; after that the files are opened and the accounting period
 * is read. The insert and change hooks note the vendor and number in billed_invoice_, and the
 * saved event hands these to billing_ with the amount and default period. Related P.O. numbers
 * decide which order fields are open and, on insert, which client and job the invoice names.
 */
#include "programs/prod_invoice/production_invoice.h"

#include <span>

#include "engine/messages.h"
#include "engine/painting.h"
#include "platform/print_picture.h"
#include "programs/invoice/calendar.h"
#include "programs/prod_invoice/client_job_summary.h"
#include "records/accounting_constants.h"
#include "records/kind_letters.h"
#include "records/work_file.h"

namespace zemlo {
namespace {

constexpr InvoiceKind PRODUCTION_INVOICE{
    .letter = KIND_PRODUCTION,
    .message_row = 18,
    .paid_warning = "WARNING : This invoice was paid ",
    .paid_prompt = "Press <Esc.> to continue...",
    .new_invoice_ink = MESSAGE_COLORS,
    .credit_account_opens_debits = true,
    .clears_texts_before_write = false,  // a saved invoice goes on to its billing form
    .other_letter = KIND_AGENCY,
    .other_name = "Agency",
    .third_name = "Media",
    .invalid_credit_account = "GL credit account not valid. Can't update invoice. Press <Esc.>",
};

}  // namespace

ProductionInvoice::ProductionInvoice(FormState& state)
    : InvoiceWithOrders(state, PRODUCTION_INVOICE) {}

HookStatus ProductionInvoice::hook_program_setup() {
  set_program_names("BORVELIN", state_.handover.return_program);
  state_.switches.events_on = true;
  if (state_.handover.time_billing_installed) return HOOK_GO_ON;
  show_message_and_wait(
      terminal_, "Cannot accept Prod. Invoices, Time & Prod. Billing not installed. Press <Esc.>");
  return HOOK_REFUSE;
}

HookStatus ProductionInvoice::hook_open_files() {
  state_.files.enlarge_handle_table(60);
  open_or_create_work_file(invoices_);
  open_files(vendors_, gl_accounts_, orders_, posted_invoices_, history_);
  read_current_period();
  // Comes after the invoice file has been opened or created, because billing_ opens that file a
  // second time.
  billing_.open();
  return HOOK_GO_ON;
}

// Copies the period out and closes the file again, so a later change to the constants is not seen
// during this run. Without the record there is no period to work from, and the program stops with
// an error.
void ProductionInvoice::read_current_period() {
  AccountingConstantsFile constants(state_.files);
  constants.open();
  if (!constants.get_equal(AccountingConstantsRecord::ONLY_KEY)) {
    throw RunTimeError(ERROR_MISSING_RECORD,
                       "There are no accounting constants yet. Enter them first.",
                       {constants.file_name()});
  }
  current_ap_period_ = {constants->period_month, constants->period_year};
  constants.close();
}

HookStatus ProductionInvoice::hook_event(EngineEvent event) {
  // The inherited handling goes first and its status is the one returned; the steps below add to
  // it and cannot refuse the event.
  const HookStatus status = InvoiceWithOrders::hook_event(event);
  if (event == EVENT_NEW_RECORD) protect_unused_orders();
  if (event == EVENT_BEFORE_FIELD) show_account_in_hand();
  if (event == EVENT_PAGE_CHANGE) state_.entry.page_veto = false;
  if (event == EVENT_RECORD_SAVED) bill_saved_invoice();
  return status;
}

HookStatus ProductionInvoice::hook_before_insert() {
  // Cleared first because summarize_client_job merges into what is already there. Orders on one
  // job leave that job's number, and orders on two jobs of one client leave "0000". Numbers whose
  // order cannot be read are passed over.
  invoice_.client_code.clear();
  invoice_.job_number().clear();
  for (const Text<5>& po_number : invoice_.orders.numbers) {
    if (!po_number.is_blank() && read_related_order(po_number)) {
      summarize_client_job(invoice_, orders_->client_code, orders_->job_number);
    }
  }
  billed_invoice_ = {invoice_.vendor_code, invoice_.invoice_number};
  return InvoiceWithOrders::hook_before_insert();
}

HookStatus ProductionInvoice::hook_before_change() {
  billed_invoice_ = {invoice_.vendor_code, invoice_.invoice_number};
  const HookStatus status = InvoiceWithOrders::hook_before_change();
  // Repeated after the inherited hook, since the fields to open depend on the P.O. numbers of the
  // record now being changed.
  protect_unused_orders();
  return status;
}

// The vendor of the record shown is at hand for a Change of it.
void ProductionInvoice::hook_after_field_display(Field& field) {
  if (field.is(invoice_.vendor_code) && !field.value.is_blank()) vendors_.get_equal(field.value);
  // Starts at the second debit line, so the difference is not shown at the first.
  for (DebitLine& line : std::span(invoice_.debits).subspan(1)) {
    if (field.is(line.account) && !line.account.is_blank()) show_debit_difference();
  }
}

// Looks the account up as the cursor comes to a filled account field, before anything is typed.
void ProductionInvoice::show_account_in_hand() {
  const Field& field = state_.field();
  if (is_account_field(field) && !field.value.is_blank()) look_up_gl_account(field.value);
}

void ProductionInvoice::copy_posted_invoice(const PostedInvoiceRecord& posted) {
  InvoiceWithOrders::copy_posted_invoice(posted);
  // Takes over the numbers but not the "Complete?" answers beside them.
  invoice_.orders.numbers = posted.orders.numbers;
}

void ProductionInvoice::report_invalid_credit_account() {
  show_notice(terminal_, {kind().invalid_credit_account, INVALID_ACCOUNT_ROW});
}

// Each P.O. number opens the next, so the clerk never walks through the empty ones.
void ProductionInvoice::check_related_order(std::size_t index) {
  InvoiceWithOrders::check_related_order(index);
  if (invoice_.orders.numbers.at(index).is_blank()) return;
  Text<1>& complete = invoice_.orders.complete.at(index);
  form_.set_required(complete, true);
  // Fills in "Y" for a blank answer and leaves one already given. The bound below keeps the last
  // number from opening a field past the end.
  if (complete.is_blank()) complete = "Y";
  redisplay(state_, complete);
  if (index + 1 < RelatedOrders::COUNT) open_po_number(index + 1);
}

void ProductionInvoice::protect_unused_orders() {
  bool in_use = false;
  // Runs from the last field down, so a number found at one place keeps the places before it open
  // too. With numbers at 0 and 3, fields 3, 2 and 1 are open and those from 4 on are protected.
  // Index 0 is left alone, as the first number can always be entered.
  for (std::size_t index = RelatedOrders::COUNT - 1; index > 0; --index) {
    Text<5>& po_number = invoice_.orders.numbers.at(index);
    in_use = in_use || !po_number.is_blank();
    in_use ? open_po_number(index) : form_.protect(po_number);
    form_.set_protected(invoice_.orders.complete.at(index), !in_use);
  }
}

// All but the first take any text.
void ProductionInvoice::open_po_number(std::size_t index) {
  form_.field(invoice_.orders.numbers.at(index)).type = FIELD_TEXT;
}

std::string ProductionInvoice::take_related_order(const PurchaseOrderRecord& order) {
  return print_picture(R"(PO NO. \   \  \\-\\-\\  Job \  \-\  \  $$#######,.##)",
                       {order.po_number(), order.date.month, order.date.day, order.date.year,
                        order.client_code, order.job_number, order.estimate.number()});
}

// An update adds to the posted invoice, whose billing records are listed along with its own.
void ProductionInvoice::bill_saved_invoice() {
  // An update of 200 to a posted invoice of 300 is billed as 500. For an update posted_invoices_
  // must still be on that invoice; for a new one it is not read.
  const double posted = is_new_invoice() ? 0 : posted_invoices_->amount.number();
  const double invoice_billing_amount = invoice_.amount.number() + posted;
  billing_.run(invoice_billing_amount, pick_default_billing_period(), billed_invoice_);
}

MonthYear ProductionInvoice::pick_default_billing_period() const {
  // Any answer but "Y", a blank included, gives the period after the current one.
  const bool current = invoice_.current_period == "Y";
  return current ? current_ap_period_ : compute_next_period(current_ap_period_);
}

}  // namespace zemlo
