/*
 * Runs the billing form for a saved vendor invoice, with the invoice's own rules, list and
 * defaults laid over the shared outside purchase form. The run method first stores the period and
 * the billed vendor and number, because the list and the new records are built from them. What the
 * form shows of the invoice comes from the current record of invoices_, so that file must stay on
 * the invoice. The client and job summary goes to the file through rewritten_ instead.
 */
#include "programs/prod_invoice/invoice_billing.h"

#include <algorithm>

#include "platform/print_picture.h"
#include "programs/prod_billing/billing_codes.h"
#include "programs/prod_billing/client_and_job.h"
#include "programs/prod_billing/filing.h"
#include "programs/prod_invoice/client_job_summary.h"

namespace zemlo {
namespace {

// Serial numbers run from 0 to one below this.
constexpr int SERIAL_COUNT = 99999;

constexpr Notice BILLED{"Billed records can't be changed or deleted. Press <Esc.>"};
constexpr Notice PO_NOT_ON_INVOICE{.text = "PO number must be on the Invoice record. Press <Esc.>",
                                   .ink = NORMAL_COLORS};
constexpr std::string_view FINAL_BILLING = "***Warning Job has been set for final billing. ";

// The serial after 41 is 42, and after 99998 it is 0: 99998 + 1 is 99999, which leaves no
// remainder. The list of orders uses a different range.
constexpr BillingPolicy INVOICE_POLICY{
    .purchase_source = SOURCE_VENDOR_INVOICE,
    .purchase_status = BILLING_BILL,
    .statuses_on_unquoted_job = "BHCOA",
    .statuses_without_open_quote = "BCHO",
    .applies_to_quote_in = MODE_ADD,
    .serial_after = [](int serial) { return (serial % SERIAL_COUNT + 1) % SERIAL_COUNT; },
    .list_row = 7,
    .amount_row = 8,
    .amount_caption = "Invoice Amount ",
    .final_billing_row = 20,
    .negative_balance = {"WARNING: After billing the balance will be less then zero.  Press <ESC>.",
                         MESSAGE_ROW},
    .quote_on_speculative_job = {.text = "Can't have quotes on speculative jobs.",
                                 .ink = NORMAL_COLORS},
    .open_on_speculative_job = {.text = "Only Bill or Hold status on speculative jobs.",
                                .ink = NORMAL_COLORS},
    .billed_not_changed = BILLED,
    .billed_not_deleted = BILLED,
    .record_unreadable = {"Unable to read selected record from Production Billing. Press <Esc.>",
                          MESSAGE_ROW},
    .billing_unequal = {.text = "Warning: Billing does not equal invoice amount. Press <Esc.>",
                        .ink = MESSAGE_COLORS},
};

}  // namespace

InvoiceBilling::InvoiceBilling(FormState& state, BillingFiles& files, UnpostedInvoiceFile& invoices)
    : OutsidePurchase(state, files, INVOICE_POLICY), invoices_(invoices) {}

void InvoiceBilling::open() {
  rewritten_.open();
  files_.open();
}

void InvoiceBilling::run(double amount, const MonthYear& period, const BilledInvoice& billed) {
  default_billing_period_ = {period.year, period.month};
  billed_ = billed;
  run_outside_purchase_form(amount);
  // Fetches the same record by its position, since note_in_owner may have changed it on file
  // through the other opening.
  invoices_.get_direct(invoices_.record_position());
}

void InvoiceBilling::build_billing_list(BillingList& list) {
  // The P.O. numbers are those now on the invoice, while the vendor is the one in billed_, which
  // can differ after a Change.
  for (const Text<5>& po_number : invoices_->orders.numbers) {
    if (!po_number.is_blank()) list.add_order(files_.scan, po_number, billed_.vendor_code);
  }
  list.add_invoice(files_.scan, billed_.vendor_code, billed_.invoice_number);
}

// Records from an order, a vendor invoice or a miscellaneous source count whatever their status.
// Those from other sources count while they are on Bill or Hold.
bool InvoiceBilling::counts_as_billing(const ProductionBillingRecord& record) const {
  return record.source == SOURCE_ORDER || record.source == SOURCE_VENDOR_INVOICE ||
         record.source == SOURCE_MISCELLANEOUS || record.billing_status == BILLING_BILL ||
         record.billing_status == BILLING_HOLD;
}

std::vector<std::string> InvoiceBilling::list_summary(const BillingList& /*list*/) const {
  return {print_picture("$$###,###.## on invoice", {amount_to_bill()}),
          print_picture(", $$###,###.## Billing,", {billing_total()}),
          print_picture("$$###,###.## difference.", {difference()})};
}

ProductionBillingRecord InvoiceBilling::new_record() const {
  ProductionBillingRecord record{.vendor_code = invoices_->vendor_code,
                                 .description_text = Text<50>(invoices_->payee.name)};
  take_from_invoice(record);
  return record;
}

// Shared by new records and by order records that the invoice takes over, so both get the same
// number, date and period.
void InvoiceBilling::take_from_invoice(ProductionBillingRecord& record) const {
  const Date& date = invoices_->terms.invoice_date;
  record.invoice_number = invoices_->invoice_number;
  record.date = {date.year, date.month, date.day};
  record.period = default_billing_period_;
}

// An order's record becomes the invoice's when its source is changed.
void InvoiceBilling::on_source_accepted(std::string_view source_before) {
  if (source_before != SOURCE_ORDER) return;
  take_from_invoice(record_);
  // An open order turns to Bill here; a record with another status, such as Hold, keeps it.
  if (record_.billing_status == BILLING_OPEN_ORDER) record_.billing_status = BILLING_BILL;
  show_again(record_.invoice_number);
  show_again(record_.date);
  show_again(record_.period);
  show_again(record_.billing_status);
}

void InvoiceBilling::show_job_warning() {
  // Blanked before the test, so that a warning about the job shown before does not stay up for
  // this one.
  terminal_.blank_row(NOTE_ROW);
  if (!is_in_final_billing(*files_.jobs)) return;
  terminal_.show_message_line(NOTE_ROW, FINAL_BILLING, NORMAL_COLORS);
  if (state_.entry.entry_mode != MODE_SEARCH) terminal_.beep();
}

Text<3> InvoiceBilling::cancelled_reporting_category() const {
  return files_.categories->cancelled_net_reporting_category;
}

HookStatus InvoiceBilling::check_field(const AcceptedField& entry) {
  if (entry.is(record_.po_number)) return check_po_number(entry.field);
  return OutsidePurchase::check_field(entry);
}

HookStatus InvoiceBilling::check_po_number(Field& field) {
  const auto& on_invoice = invoices_->orders.numbers;
  // A blank number passes, as a purchase need not belong to an order.
  if (field.value.is_blank() ||
      std::ranges::count(on_invoice, field.value.view(), &Text<5>::view) > 0) {
    return HOOK_GO_ON;
  }
  show_notice(terminal_, PO_NOT_ON_INVOICE);
  field.unprotect();  // even in a Change, or the clerk could not put it right
  return HOOK_REFUSE;
}

bool InvoiceBilling::note_in_owner() {
  return rewrite_with_retry(rewritten_, [this] {
    // Reads the record inside the callback, so the job is merged into what is on file at that
    // moment. Merging the same job twice changes nothing, so the step can be repeated. A failed
    // read returns false before anything is altered.
    if (!rewritten_.get_direct(invoices_.record_position())) return false;
    summarize_client_job(*rewritten_, record_.client_code, record_.job_number);
    return true;
  });
}

}  // namespace zemlo
