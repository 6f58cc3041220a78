/*
 * Builds the parts of the form that invoice programs share, binding each field to a member of the
 * record it is given. The calling program draws the page and chooses the limits, the defaults and
 * the row of the reference. Other rows and columns are fixed here, so the drawn page must have its
 * blanks in the same places.
 */
#include "programs/invoice/invoice_form.h"

namespace zemlo {
namespace {

constexpr int LEFT_COLUMN = 16;
// On the agency page an account of seven characters starts here and ends in column 67, which
// leaves one blank before the amount in column 69.
constexpr int ACCOUNT_COLUMN = 61;

// The name takes row 5 and the address follows from row 6. The status is fixed on row 9, so there
// is room for three address lines.
void add_payee(FormDefinition& form, Payee& payee) {
  int row = 5;
  form.add({.name = "payee_name",
            .value = payee.name,
            .row = row,
            .column = LEFT_COLUMN,
            .required = true});
  for (Text<25>& line : payee.address) {
    form.add({.name = "address", .value = line, .row = ++row, .column = LEFT_COLUMN});
  }
}

// Takes rows 10 to 13. Only the invoice date asks for this_month; the due date and the discount
// date may lie further off.
void add_terms(FormDefinition& form, InvoiceTerms& terms) {
  // clang-format off
  form.add_date(terms.invoice_date, {.name = "invoice_date", .row = 10, .column = LEFT_COLUMN,
                                     .required = true, .this_month = true});
  form.add_date(terms.due_date, {.name = "due_date", .row = 11, .column = LEFT_COLUMN,
                                 .required = true});
  form.add(amount_field({.name = "discount_percent", .value = terms.discount_percent, .row = 12,
                         .column = LEFT_COLUMN, .minimum = "0", .maximum = "99.99"}));
  form.add_date(terms.discount_date, {.name = "discount_date", .row = 13, .column = LEFT_COLUMN,
                                      .required = true});
  // clang-format on
}

}  // namespace

// Fills rows 3 to 13 of the left column. The amount is not among the fields, so the caller adds it
// with limits of its own.
void add_payee_and_terms(FormDefinition& form, UnpostedInvoiceRecord& invoice,
                         const std::string& default_status) {
  // clang-format off
  form.add({
      {.name = "vendor_code", .value = invoice.vendor_code, .row = 3, .column = LEFT_COLUMN,
       .required = true, .upper_case = true},
      {.name = "invoice_number", .value = invoice.invoice_number, .row = 4, .column = LEFT_COLUMN,
       .required = true, .upper_case = true},
  });
  add_payee(form, invoice.payee);
  // default_status has to be one of the letters allowed here.
  form.add({.name = "status", .value = invoice.status, .row = 9, .column = LEFT_COLUMN,
            .required = true, .upper_case = true, .default_value = default_status,
            .allowed = "PHC"});
  // clang-format on
  add_terms(form, invoice.terms);
}

// Adds the reference on the left and the accounts on the right. highest_account limits the credit
// account and the debit accounts alike, while the two debit limits apply to the amounts only.
void add_distribution(FormDefinition& form, UnpostedInvoiceRecord& invoice,
                      const DistributionDefinition& definition) {
  // clang-format off
  form.add({
      {.name = "reference", .value = invoice.reference, .row = definition.reference_row,
       .column = LEFT_COLUMN},
      yes_or_no_field({.name = "current_period", .value = invoice.current_period, .row = 3,
                       .column = ACCOUNT_COLUMN, .required = true, .default_value = "Y"}),
      account_field({.name = "credit_account", .value = invoice.credit_account, .row = 4,
                     .column = ACCOUNT_COLUMN, .required = true, .minimum = "0",
                     .maximum = definition.highest_account}),
  });
  // One row for each debit line, starting under the credit account. Ten lines reach row 14, and
  // the difference line is printed on row 15, so an eleventh would collide with it.
  int row = 5;
  for (DebitLine& line : invoice.debits) {
    form.add({
        account_field({.name = "debit_account", .value = line.account, .row = row,
                       .column = ACCOUNT_COLUMN, .minimum = "0",
                       .maximum = definition.highest_account}),
        amount_field({.name = "debit_amount", .value = line.amount, .row = row, .column = 69,
                      .minimum = definition.lowest_debit, .maximum = definition.highest_debit}),
    });
    ++row;
  }
  // clang-format on
}

// Each order has its number on row 19 and its complete flag right below, both taken from the same
// index.
void add_related_orders(FormDefinition& form, RelatedOrders& orders,
                        const std::string& default_complete) {
  for (std::size_t index = 0; index < RelatedOrders::COUNT; ++index) {
    // Five digits and two blanks make a step of 7: the columns are 12, 19, 26 and so on. A tenth
    // order starts in 12 + 63 = 75 and ends in column 79, so an 80-column screen has no room for
    // more.
    const int column = 12 + 7 * static_cast<int>(index);
    // clang-format off
    form.add({
        digits_field({.name = "po_number", .value = orders.numbers.at(index), .row = 19,
                      .column = column}),
        yes_or_no_field({.name = "complete", .value = orders.complete.at(index), .row = 20,
                         .column = column, .default_value = default_complete}),
    });
    // clang-format on
  }
}

}  // namespace zemlo
