/*
 * Lays out the two pages of the media order form and ties their blanks to the order record. The
 * first page's fields are placed here one by one, while for the second this code gives a picture
 * and its columns and leaves the fields to billing_. Positions are written apart from the
 * pictures, so a blank moved in a picture needs its row or column changed as well.
 */
#include "programs/media_order/media_order.h"

namespace zemlo {
namespace {

// The empty line after the opening bracket stands for row 2, so the first line with blanks is row
// 3, where the change date is stamped, and the vendor code falls on row 9. A line put in or taken
// out shifts the row of each field below it.
constexpr std::string_view ORDER_PICTURE = R"(
                                                                      __-__-__
                                                                         __:__




                    Vendor code            ____
                    Vendor name            _________________________

                    Client code            ____
                    A/P Contract/Order no. __________________
                    Date                   __-__-__
                    Est. due date          __-__-__
                    Est. net amount due    ___________





Media Billing records for the A/P Contract/Order no. appear on the next screen.
)";

constexpr std::string_view BILLING_PICTURE = R"(
   Client code  ____                          Billing Mo.  __-__
   MB Contract  __________________            Source       _         __-__-__
   Media type   ____________                  Status       _            __:__
   Description  __________________________________________________
                __________________________________________________
                __________________________________________________
                __________________________________________________
   Vendor code  ____                                Invoice No. __________
   Vendor gross __________ - comm. (at _____%) __________ = net __________

 Client billing:
    Markup        _____%
    Net Amount    __________  GL Acct # _______  Prof. Rep. Cat. ___
    Commission    __________  GL Acct # _______  Prof. Rep. Cat. ___
    Markup        __________  GL Acct # _______  Prof. Rep. Cat. ___
    Rebate        __________  GL Acct # _______  Prof. Rep. Cat. ___
    Total billing

     Discount      _____%      Amount    __________  Expires __-__-__
     Comments      __________________________________________________
)";

// Columns count from 1 and name the first blank: 16 characters stand before the client code,
// giving 17, and 59 before the billing month, giving 60. The client billing amounts begin at 19
// and the discount at 20.
constexpr BillingPage ORDER_BILLING_PAGE{.picture = BILLING_PICTURE,
                                         .names_column = 17,
                                         .period_column = 60,
                                         .vendor_column = 17,
                                         .client_column = 19,
                                         .discount_column = 20,
                                         .default_source = SOURCE_CONTRACT};

}  // namespace

FormDefinition MediaOrder::form_definition() {
  FormDefinition form{.title = "Media Insertion Order or Contract Record", .main_file = &orders_};
  form.add_page(ORDER_PICTURE);
  // clang-format off
  form.add({
      {.name = "vendor_code", .value = order_.vendor_code, .row = 9, .column = 44, .required = true,
       .upper_case = true},
      {.name = "vendor_name", .value = order_.vendor_name, .row = 10, .column = 44,
       .required = true},
      {.name = "client", .value = order_.client_code, .row = 12, .column = 44, .required = true,
       .upper_case = true, .zero_fill = true, .right_justify = true},
      {.name = "contract", .value = order_.order_number, .row = 13, .column = 44, .required = true,
       .upper_case = true},
  });
  // A search is entered in the fields added so far, which is why hook_before_search_entry has to
  // unprotect the vendor name. A field added below this call is not one of them.
  form.end_search_fields();
  form.add_date(order_.date,
                {.name = "date", .row = 14, .column = 44, .required = true, .this_month = true});
  form.add_date(order_.due_date, {.name = "due_date", .row = 15, .column = 44});
  // The largest amount takes 11 characters, the full width of the blank. Accepting this field also
  // makes hook_field_added preset the billing record's source and status a second time.
  form.add(amount_field({.name = "estimate", .value = order_.estimate, .row = 16, .column = 44,
                         .required = true, .minimum = "0", .maximum = "99999999.99"}));
  // clang-format on
  form.add_stamp(order_.changed.date, {3, 71}, order_.changed.time, {4, 74});
  // Has to follow the order page, since pages are added in the order in which they are shown.
  billing_.add_page(form, ORDER_BILLING_PAGE);
  return form;
}

}  // namespace zemlo
