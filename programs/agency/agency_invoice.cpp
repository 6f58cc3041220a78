/*
 * Adapts the shared invoice rules to one kind of invoice, whose letters, texts and switches stand
 * in a constant table given to the base class. Overrides that extend a rule call the base version
 * and add their own step before or after it. Opening files and checking fields also note in
 * progress_ how far the program has come, and hook_error prints those notes.
 */
#include "programs/agency/agency_invoice.h"

#include "engine/listing_question.h"
#include "platform/print_picture.h"
#include "records/work_file.h"

namespace zemlo {
namespace {

constexpr InvoiceKind AGENCY_INVOICE{
    .letter = KIND_AGENCY,
    .message_row = 23,
    .paid_warning = "WARNING : This invoice was paid ",
    .paid_prompt = "Press <ESC> to continue...",
    .paid_prompt_ink = ERROR_COLORS,
    .copies_once = false,
    .worked_out_date_filler = ' ',
    .other_letter = KIND_PRODUCTION,
    .other_name = "Production",
    .third_name = "Media",
    .invalid_credit_account = "GL credit account not valid. Can't update invoice. Press <ESC>.",
};

// A blank on each side keeps a number apart from the next label: 7 becomes " 7 ".
std::string between_blanks(int number) { return concat(" ", std::to_string(number), " "); }

}  // namespace

AgencyInvoice::AgencyInvoice(FormState& state) : InvoiceWithOrders(state, AGENCY_INVOICE) {}

HookStatus AgencyInvoice::hook_program_setup() {
  set_program_names("GOLVANTE", state_.handover.return_program);
  return HOOK_GO_ON;
}

HookStatus AgencyInvoice::hook_open_files() {
  state_.files.enlarge_handle_table(40);
  // Set before the file is opened, and raised before each later open, so after a failure it tells
  // which file was being opened. The work file is 1, vendors_ 2, history_ 3, and orders_ comes
  // last as 6.
  progress_.file_number = 1;
  open_or_create_work_file(invoices_);
  for (DataFile* file : std::initializer_list<DataFile*>{&vendors_, &history_, &posted_invoices_,
                                                         &gl_accounts_, &orders_}) {
    ++progress_.file_number;
    file->open();
  }
  return HOOK_GO_ON;
}

void AgencyInvoice::hook_before_exit() { ask_listing_question(state_, INVOICE_LISTING); }

void AgencyInvoice::hook_error() {
  terminal_.blank_row(MESSAGE_ROW);
  terminal_.print({MESSAGE_ROW, 1}, concat("open I =", between_blanks(progress_.file_number),
                                           "C =", between_blanks(progress_.field_at.column),
                                           " R =", between_blanks(progress_.field_at.row),
                                           " L= ", between_blanks(progress_.field_length)));
  // Other keys are swallowed, so the line stays readable until ENTER is pressed; then the return
  // program is named as the next one.
  while (terminal_.wait_any_key() != Key::ENTER) {
  }
  state_.handover.next_program = state_.handover.return_program;
}

HookStatus AgencyInvoice::hook_before_insert() {
  // The base hook runs first, as the argument, so the balance is already decided when the helper
  // looks at it.
  return open_discount_date_once_balanced(InvoiceWithOrders::hook_before_insert());
}

HookStatus AgencyInvoice::hook_before_update() {
  return open_discount_date_once_balanced(InvoiceWithOrders::hook_before_update());
}

// Whatever the discount, an invoice that is written leaves its discount date open.
HookStatus AgencyInvoice::open_discount_date_once_balanced(HookStatus balance) {
  // A refused balance passes through with the field's protection untouched.
  if (balance == HOOK_GO_ON) form_.unprotect(invoice_.terms.discount_date);
  return balance;
}

HookStatus AgencyInvoice::check_field(const AcceptedField& entry) {
  // Noted before any rule runs, so that an error raised inside a rule is reported with the field
  // being checked.
  progress_.field_at = entry.field.position();
  progress_.field_length = entry.field.length();
  if (entry.is(invoice_.vendor_code)) clear_order_line();
  return InvoiceWithOrders::check_field(entry);
}

void AgencyInvoice::clear_invoice_messages() {
  InvoiceWithOrders::clear_invoice_messages();
  clear_order_line();
}

void AgencyInvoice::copy_posted_invoice(const PostedInvoiceRecord& posted) {
  InvoiceWithOrders::copy_posted_invoice(posted);
  for (std::size_t index = 0; index < RelatedOrders::COUNT; ++index) {
    // An empty slot in the posted record overwrites nothing here. If slot 0 holds a number and
    // slot 1 is blank, slot 0 is replaced together with its complete flag and this loop leaves
    // slot 1 of the form alone.
    if (posted.orders.numbers.at(index).is_blank()) continue;
    invoice_.orders.numbers.at(index) = posted.orders.numbers.at(index);
    invoice_.orders.complete.at(index) = posted.orders.complete.at(index);
  }
}

// Every refused update ends in the same message, so the reason stands on the row above it.
void AgencyInvoice::report_other_kind(std::string_view message) {
  const int row = INVALID_ACCOUNT_ROW - 1;
  terminal_.show_message_line(row, message, ERROR_COLORS);
  report_invalid_credit_account();
  // Blanked only after the second message has returned, since the reason must remain visible while
  // that message is up.
  terminal_.blank_row(row);
}

void AgencyInvoice::report_unbalanced_debits() {
  // check_debits_equal_credits has blanked the difference line just before this call, so it is
  // drawn again to show how far the debits are off.
  show_debit_difference();
  InvoiceWithOrders::report_unbalanced_debits();
}

void AgencyInvoice::check_related_order(std::size_t index) {
  clear_order_line();
  InvoiceWithOrders::check_related_order(index);
}

std::string AgencyInvoice::take_related_order(const PurchaseOrderRecord& order) {
  return print_picture(R"(PO NO. \   \  Estimated PO  amount  \         \)",
                       {order.po_number(), order.estimate});
}

}  // namespace zemlo
