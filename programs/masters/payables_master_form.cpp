/*
 * Lays out the one page on which a whole posted invoice is kept, and binds its fields to invoice_.
 * The fields are added from the top of the page down: vendor, payee and number, then the terms,
 * then the type through to the balance, and last the purchase orders. Rows and columns are given
 * as numbers, so the page text and the definitions have to be changed together.
 */
#include <array>

#include "programs/masters/payables_master.h"

namespace zemlo {
namespace {

// The line after the opening one is row 3. The 21 lines therefore end at row 23 with the Complete?
// flags, and a line put in between moves all the rows below it.
constexpr std::string_view PAGE = R"(
      Vendor code         ____                                        __-__-__
      Vendor name         _________________________                      __:__
      Vendor address      _________________________
                          _________________________
                          _________________________
      Invoice number      __________
      Reference           __________________
      Date                __-__-__
      Due date            __-__-__
      Discount %          _____
      Discount date       __-__-__
      Payables type       _
      Status              _
      Client              ____
      Media contract no.  __________________
      G/L acct # credit   _______
      Current Period      _
      Invoice amount      ___________
      Balance to be paid  ___________
P.O. No.   _____  _____  _____  _____  _____  _____  _____  _____  _____ _____
Complete?  _      _      _      _      _      _      _      _      _     _
)";

// Counted from 1: each caption with its blanks takes 26 characters, and the entry starts right
// after them.
constexpr int COLUMN = 27;
// A number takes five columns and two blanks follow, which gives steps of 7 from column 12. The
// last step is only 6, from 68 to 74, as on the page, so the tenth number ends in column 78.
constexpr std::array<int, RelatedOrders::COUNT> ORDER_COLUMNS{12, 19, 26, 33, 40,
                                                              47, 54, 61, 68, 74};

// The percentage stands between the due date and the discount date on the page, so it is added
// between them. It may be left empty, as may the discount date; the other two dates are required.
void add_terms(FormDefinition& form, InvoiceTerms& terms) {
  // clang-format off
  form.add_date(terms.invoice_date,
                {.name = "invoice_date", .row = 10, .column = COLUMN, .required = true});
  form.add_date(terms.due_date,
                {.name = "due_date", .row = 11, .column = COLUMN, .required = true});
  // The highest value, 99.99, just fills the five places on the page.
  form.add(amount_field({.name = "discount_percent", .value = terms.discount_percent, .row = 12,
                         .column = COLUMN, .minimum = "0", .maximum = "99.99"}));
  form.add_date(terms.discount_date, {.name = "discount_date", .row = 13, .column = COLUMN});
  // clang-format on
}

// Number and flag are added in pairs, so each flag comes right after its own number, although the
// page shows them on separate rows. For order = 2 the number is at row 22 and the flag at row 23,
// both in column 26.
void add_orders(FormDefinition& form, RelatedOrders& orders) {
  for (std::size_t order = 0; order < RelatedOrders::COUNT; ++order) {
    // clang-format off
    form.add({
        digits_field({.name = "po_number", .value = orders.numbers[order], .row = 22,
                      .column = ORDER_COLUMNS[order]}),
        yes_or_no_field({.name = "complete", .value = orders.complete[order], .row = 23,
                         .column = ORDER_COLUMNS[order], .default_value = "Y"}),
    });
    // clang-format on
  }
}

}  // namespace

FormDefinition PayablesMaster::form_definition() {
  FormDefinition form{.title = "ACCOUNTS PAYABLE MASTER RECORD", .main_file = &invoices_};
  form.add_page(PAGE);
  // clang-format off
  form.add({
      {.name = "vendor_code", .value = invoice_.vendor_code, .row = 3, .column = COLUMN,
       .required = true, .upper_case = true},
      {.name = "payee_name", .value = invoice_.payee.name, .row = 4, .column = COLUMN,
       .required = true},
      {.name = "address", .value = invoice_.payee.address[0], .row = 5, .column = COLUMN},
      {.name = "address", .value = invoice_.payee.address[1], .row = 6, .column = COLUMN},
      {.name = "address", .value = invoice_.payee.address[2], .row = 7, .column = COLUMN},
      {.name = "invoice_number", .value = invoice_.invoice_number, .row = 8, .column = COLUMN,
       .required = true, .upper_case = true},
      {.name = "reference", .value = invoice_.reference, .row = 9, .column = COLUMN},
  });
  // The terms fill rows 10 to 13, between the reference on row 9 and the payables type on row 14.
  add_terms(form, invoice_.terms);
  // The credit account starts at 1, so an account of 0 is refused. The amount is required, but the
  // balance may be left empty.
  form.add({
      {.name = "payables_type", .value = invoice_.payables_type, .row = 14, .column = COLUMN,
       .required = true, .upper_case = true, .allowed = "APM"},
      {.name = "status", .value = invoice_.status, .row = 15, .column = COLUMN, .required = true,
       .upper_case = true, .default_value = "P", .allowed = "PH"},
      {.name = "client", .value = invoice_.client_code, .row = 16, .column = COLUMN,
       .required = true, .upper_case = true, .zero_fill = true, .right_justify = true},
      {.name = "contract_number", .value = invoice_.contract_number, .row = 17, .column = COLUMN,
       .upper_case = true},
      account_field({.name = "credit_account", .value = invoice_.credit_account, .row = 18,
                     .column = COLUMN, .required = true, .minimum = "1", .maximum = "9999.99"}),
      yes_or_no_field({.name = "current_period", .value = invoice_.current_period, .row = 19,
                       .column = COLUMN, .required = true, .default_value = "Y"}),
      amount_field({.name = "amount", .value = invoice_.amount, .row = 20, .column = COLUMN,
                    .required = true}),
      amount_field({.name = "balance", .value = invoice_.balance, .row = 21, .column = COLUMN}),
  });
  // clang-format on
  add_orders(form, invoice_.orders);
  // The stamp goes at the right of the vendor code and vendor name rows, where the page keeps
  // places for it.
  form.add_stamp(invoice_.changed.date, {3, 71}, invoice_.changed.time, {4, 74});
  return form;
}

}  // namespace zemlo
