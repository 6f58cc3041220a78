/*
 * Lays out the one page of the order form and ties its blanks to the record in orders_. The fields
 * refer straight to members of order_, so what the clerk enters is what the hooks check and what
 * gets saved. The lookups offered for the codes are chosen here too.
 */
#include "programs/prod_order/production_order.h"

namespace zemlo {
namespace {

// The drawing must agree with the positions given below. Six spaces, eleven characters of "Vendor
// code" and five more spaces put its blanks at column 23, counted from 1, which is COLUMN. The
// first drawn blanks belong to row 3, so the vendor code three lines down is row 6.
constexpr std::string_view PAGE = R"(
                                                                       __-__-__
                                                                          __:__

      Vendor code     ____
      Vendor name     _________________________

      P.O. number     _____
      Date            __-__-__
      Est. due date   __-__-__
      Estimate amt    _________

      Client Code     ____
      Job Number      ____
)";

constexpr int COLUMN = 23;

}  // namespace

FormDefinition ProductionOrder::form_definition() {
  FormDefinition form{.title = "Production Purchase Order Record", .main_file = &orders_};
  form.add_page(PAGE);
  // clang-format off
  form.add({
      {.name = "vendor", .value = order_.vendor_code, .row = 6, .column = COLUMN, .required = true,
       .upper_case = true},
      {.name = "vendor_name", .value = order_.vendor_name, .row = 7, .column = COLUMN,
       .required = true},
      digits_field({.name = "po_number", .value = order_.po_number(), .row = 9, .column = COLUMN,
                    .required = true}),
  });
  form.add_date(order_.date, {.name = "date", .row = 10, .column = COLUMN, .required = true,
                              .this_month = true});
  // Not required, unlike the order date.
  form.add_date(order_.due_date, {.name = "due_date", .row = 11, .column = COLUMN});
  // The maximum, 999999.99, is nine characters long and just fills the nine blanks drawn for it.
  form.add({
      amount_field({.name = "estimate", .value = order_.production_estimate(), .row = 12,
                    .column = COLUMN, .minimum = "0.00", .maximum = "999999.99"}),
      {.name = "client", .value = order_.client_code, .row = 14, .column = COLUMN, .required = true,
       .upper_case = true, .zero_fill = true, .right_justify = true},
      digits_field({.name = "job", .value = order_.job_number, .row = 15, .column = COLUMN,
                    .required = true}),
  });
  // clang-format on
  form.add_stamp(order_.changed.date, {3, 72}, order_.changed.time, {4, 75});
  return form;
}

Lookup ProductionOrder::hook_lookup_setup(const Field& field) {
  if (field.is(order_.vendor_code)) return {.file = &files_.vendors};
  if (field.is(order_.client_code)) return {.file = &files_.clients};
  if (field.is(order_.job_number)) {
    // The client code leads the job file's key, so it is passed on to go with the job number being
    // looked up.
    return {.file = &files_.jobs, .lookup_texts = {order_.client_code.str()}};
  }
  return {};
}

}  // namespace zemlo
