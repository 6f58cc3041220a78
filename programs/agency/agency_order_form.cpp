/*
 * Describes the purchase order form as one drawn page with fields bound to the members of order_.
 * The vendor, number and order date are required; the due date and the estimate are not.
 */
#include "programs/agency/agency_order.h"

namespace zemlo {
namespace {

// The first drawn line belongs to row 3, where the date stamp goes. Vendor Code is therefore row 5
// and Est. amount row 11, and moving a line here means changing the row of its field below.
constexpr std::string_view PAGE = R"(
                                                                      __-__-__
                                                                         __:__
                Vendor Code     ____
                Vendor Name     _________________________

                P.O. Number     _____
                Date            __-__-__
                Est. due date   __-__-__
                Est. amount     ___________
)";

// The labels take up 32 columns, so the blank after each of them starts in this one.
constexpr int COLUMN = 33;

}  // namespace

FormDefinition AgencyOrder::form_definition() {
  FormDefinition form{.title = "Agency Purchase Order Record", .main_file = &orders_};
  form.add_page(PAGE);
  // clang-format off
  form.add({
      {.name = "vendor_code", .value = order_.vendor_code, .row = 5, .column = COLUMN,
       .required = true, .upper_case = true},
      {.name = "vendor_name", .value = order_.vendor_name, .row = 6, .column = COLUMN,
       .required = true},
      digits_field({.name = "po_number", .value = order_.po_number(), .row = 8, .column = COLUMN,
                    .required = true}),
  });
  form.add_date(order_.date, {.name = "date", .row = 9, .column = COLUMN, .required = true,
                              .this_month = true});
  form.add_date(order_.due_date, {.name = "due_date", .row = 10, .column = COLUMN});
  form.add(amount_field({.name = "estimate", .value = order_.estimate, .row = 11, .column = COLUMN,
                         .minimum = "-999999.99", .maximum = "9999999.99"}));
  // clang-format on
  form.add_stamp(order_.changed.date, {3, 71}, order_.changed.time, {4, 74});
  return form;
}

}  // namespace zemlo
