/*
 * Defines the single page on which a payment is entered. The clerk names the invoice, may type the
 * payee when the vendor allows it, and enters the amounts, while the reference, dates, invoice
 * amount and balance are filled from the invoice and cannot be typed. Fields are added from top to
 * bottom, and check_field relies on that sequence: the discount and the amount to pay come before
 * the two totals worked out from them.
 */
#include "programs/payments/invoice_payment.h"

namespace zemlo {
namespace {

// Row 2 is the empty line after the opening bracket, which puts the vendor code on row 4 and the
// current period on row 22. The rows given below must move with the lines.
constexpr std::string_view PAGE = R"(

                   Vendor code         ____
                   Invoice number      __________
                   Vendor name         _________________________
                   Vendor address      _________________________
                                       _________________________
                                       _________________________

                   Reference           __________________
                   Invoice date        __-__-__
                   Due date            __-__-__
                   Discount date       __-__-__
                   Invoice amount      ___________
                   Balance             ___________

                   Discount taken      ___________
                   Amount to pay       ___________
                   Total to apply      ___________
                   Ending balance      ___________
                   Current period      _
)";

// The labels and their padding take 39 characters on each line, so the blanks begin at 40.
constexpr int COLUMN = 40;

FieldDefinition shown(std::string_view name, FieldValue value, int row) {
  return {.name = name, .value = value, .type = FIELD_DISPLAY_ONLY, .row = row, .column = COLUMN};
}

DateDefinition shown_date(std::string_view name, int row) {
  return {.name = name, .row = row, .column = COLUMN, .display_only = true};
}

}  // namespace

FormDefinition InvoicePayment::form_definition() {
  // The name and three address lines lie inside this part of the record, and
  // apply_vendor_to_payment protects or frees them together through it. first_to_type_after_refill
  // looks for a refused field in the same part.
  Payee& payee = payment_.payee;
  FormDefinition form{.title = "INVOICE PAYMENT RECORD", .main_file = &payments_};
  form.add_page(PAGE);
  // clang-format off
  form.add({
      {.name = "vendor_code", .value = payment_.vendor_code, .row = 4, .column = COLUMN,
       .required = true, .upper_case = true},
      {.name = "invoice_number", .value = payment_.invoice_number, .row = 5, .column = COLUMN,
       .required = true, .upper_case = true},
      {.name = "payee_name", .value = payee.name, .row = 6, .column = COLUMN, .required = true},
      {.name = "address", .value = payee.address[0], .row = 7, .column = COLUMN},
      {.name = "address", .value = payee.address[1], .row = 8, .column = COLUMN},
      {.name = "address", .value = payee.address[2], .row = 9, .column = COLUMN},
      shown("reference", payment_.reference, 11),
  });
  // These come between the two lists to keep the sequence of the rows. As display-only fields they
  // leave the clerk to go from the invoice and payee straight on to the discount.
  form.add_date(payment_.invoice_date, shown_date("invoice_date", 12));
  form.add_date(payment_.due_date, shown_date("due_date", 13));
  form.add_date(payment_.discount_date, shown_date("discount_date", 14));
  // The bounds written for the ending balance are a starting point: bound_ending_balance replaces
  // both from the balance in the form, at each engine event and whenever an invoice is filled in
  // or a payment is opened for Change. The amount to pay has no bounds of its own and is checked
  // by update_totals.
  form.add({
      shown("invoice_amount", payment_.invoice_amount, 15),
      shown("balance", payment_.balance, 16),
      amount_field({.name = "discount_taken", .value = payment_.discount_taken, .row = 18,
                    .column = COLUMN, .required = true, .minimum = "0", .maximum = "99999999.99"}),
      amount_field({.name = "amount_to_pay", .value = payment_.amount_to_pay, .row = 19,
                    .column = COLUMN, .required = true}),
      amount_field({.name = "total_to_apply", .value = payment_.total_to_apply, .row = 20,
                    .column = COLUMN, .required = true}),
      // Its minimum is what stops a payment of more than is owed.
      amount_field({.name = "ending_balance", .value = payment_.ending_balance, .row = 21,
                    .column = COLUMN, .required = true, .default_value = "0", .minimum = "0",
                    .maximum = "99999999.99"}),
      yes_or_no_field({.name = "current_period", .value = payment_.current_period, .row = 22,
                       .column = COLUMN, .required = true, .default_value = "Y"}),
  });
  // clang-format on
  return form;
}

}  // namespace zemlo
