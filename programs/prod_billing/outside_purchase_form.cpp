/*
 * Lays out the single page of the billing record, ties its fields to the record being entered and
 * names the file in which a coded field can be looked up. The page text supplies the labels and
 * blanks, while the field list supplies positions, limits and the parts of record_ that receive
 * the input, so the two must be changed together. The limits given here are only the fixed ones.
 * Rules that depend on other fields run through check_field, and some of them change the access,
 * the required mark or the allowed values set here while the form is in use.
 */
#include "programs/prod_billing/outside_purchase.h"

namespace zemlo {
namespace {

// The first text line, Client code, is row 3 of the form, and every line below adds one, blank
// lines included. Inserting or removing a line therefore shifts the row numbers of all fields
// beneath it.
constexpr std::string_view PAGE = R"(
    Client code           ____                                         __-__-__
    Job number            ____                                            __:__
    Billing category      ___
    Source                _

    P.O. number           _____
    Invoice number        __________
    Date                  __-__-__
    Accounting period     __-__

    Vendor code           ____
    Vendor name/desc.     __________________________________________________

    Net amount            _________         Net Prof. Rep. Cat.     ___
    Markup amount         _________         Markup Prof. Rep. Cat.  ___
    Billing status        _                 Reason for cancel       __

    Discount percent      _____%
    Discount date         __-__-__          Serial number           _____
)";

// Columns count from 1. Client code has 4 spaces before it, 11 letters and 11 spaces behind it, 26
// in all, so its blanks begin at 27. RIGHT is found in the same way on the lines with a second
// field.
constexpr int LEFT = 27;
constexpr int RIGHT = 69;

// Both limits are nine characters long, the width of the blanks on the page, which is why the
// negative side has one digit less. Negative amounts are let in as credits; for a quote,
// warn_quote_balance_negative then checks that enough is left to take back.
FieldDefinition billed_amount(FieldDefinition field) {
  field.column = LEFT;
  field.minimum = "-99999.99";
  field.maximum = "999999.99";
  return amount_field(std::move(field));
}

// The range covers what three digits can hold above zero. That 4 to 99 are closed to purchases
// depends on the source, so check_reporting_category sees to it and not this limit.
FieldDefinition reporting_category(std::string_view name, FieldValue value, int row) {
  return digits_field({.name = name,
                       .value = value,
                       .row = row,
                       .column = RIGHT,
                       .minimum = "1",
                       .maximum = "999"});
}

}  // namespace

// The fields are bound to record_ itself, so the checks and the filing read what the clerk has
// entered without a copying step between.
FormDefinition OutsidePurchase::form_definition() {
  FormDefinition form{.title = "Outside Purchase/Misc Expense Billing Record",
                      .main_file = &files_.billing};
  form.add_page(PAGE);
  // clang-format off
  form.add({
      {.name = "client", .value = record_.client_code, .row = 3, .column = LEFT, .required = true,
       .upper_case = true, .zero_fill = true, .right_justify = true},
      digits_field({.name = "job", .value = record_.job_number, .row = 4, .column = LEFT,
                    .required = true, .minimum = "1", .maximum = "9999"}),
      digits_field({.name = "category", .value = record_.billing_category, .row = 5, .column = LEFT,
                    .required = true, .minimum = "1", .maximum = "999"}),
      {.name = "source", .value = record_.source, .row = 6, .column = LEFT, .required = true,
       .upper_case = true, .allowed = "PVQ"},
      digits_field({.name = "po_number", .value = record_.po_number, .row = 8, .column = LEFT}),
      {.name = "invoice_number", .value = record_.invoice_number, .type = FIELD_DISPLAY_ONLY,
       .row = 9, .column = LEFT},
  });
  // Dates are added by a call of their own, which splits the list here so that the date keeps its
  // place between the invoice number and the period.
  form.add_date(record_.date, {.name = "date", .row = 10, .column = LEFT, .required = true});
  // The statuses allowed here are only the starting set, replaced by set_allowed_billing_statuses
  // once a source is accepted. Both reporting categories are listed behind the status although
  // they stand higher on the page, and it is the status rule that fills them.
  form.add({
      digits_field({.name = "period_month", .value = record_.period.month, .row = 11,
                    .column = LEFT, .required = true, .minimum = "01", .maximum = "12"}),
      digits_field({.name = "period_year", .value = record_.period.year, .row = 11,
                    .column = LEFT + 3, .required = true, .minimum = "00", .maximum = "99"}),
      {.name = "vendor", .value = record_.vendor_code, .type = FIELD_DISPLAY_ONLY, .row = 13,
       .column = LEFT},
      {.name = "description", .value = record_.description_text, .row = 14, .column = LEFT},
      billed_amount({.name = "net", .value = record_.net_amount, .row = 16, .required = true}),
      billed_amount({.name = "markup", .value = record_.markup_amount, .row = 17}),
      {.name = "status", .value = record_.billing_status, .row = 18, .column = LEFT,
       .required = true, .upper_case = true, .allowed = "BHCO"},
      reporting_category("net_reporting", record_.net_reporting_category, 16),
      reporting_category("markup_reporting", record_.markup_reporting_category, 17),
      {.name = "cancel_reason", .value = record_.cancel_reason, .row = 18, .column = RIGHT,
       .upper_case = true},
      amount_field({.name = "discount_percent", .value = record_.discount_percent, .row = 20,
                    .column = LEFT, .minimum = "0", .maximum = "99.99"}),
  });
  // Not marked as required here, since set_discount_date_access switches that with the percentage.
  form.add_date(record_.discount_date, {.name = "discount_date", .row = 21, .column = LEFT});
  // Display only, because the number is drawn from the serial counter when the record is inserted.
  // A failed insert clears it again.
  form.add({.name = "serial", .value = record_.serial_number, .type = FIELD_DISPLAY_ONLY, .row = 21,
            .column = RIGHT});
  // clang-format on
  form.add_stamp(record_.changed_on, {3, 72}, record_.changed_at, {4, 75});
  return form;
}

// A field without a file behind it gets an empty Lookup.
Lookup OutsidePurchase::hook_lookup_setup(const Field& field) {
  if (field.is(record_.client_code)) return {.file = &files_.clients};
  if (field.is(record_.job_number)) {
    // The client code goes along to narrow the jobs to that client, the same pairing by which
    // check_billing_job reads one.
    return {.file = &files_.jobs, .lookup_texts = {record_.client_code.str()}};
  }
  if (field.is(record_.billing_category)) {
    return {.file = &files_.categories,
            .lookup_texts = {.lowest_code = "001", .highest_code = "978"}};
  }
  if (field.is(record_.net_reporting_category) || field.is(record_.markup_reporting_category)) {
    return {.file = &files_.reporting_categories};
  }
  // The codes come from the same file in which check_cancel_reason looks for them.
  if (field.is(record_.cancel_reason)) return {.file = &files_.shorthand};
  return {};
}

}  // namespace zemlo
