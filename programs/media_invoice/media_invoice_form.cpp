/*
 * Lays out the two pages of the media invoice and ties their fields to the invoice record. Each
 * page has a picture with its labels and blanks, and the field positions are given apart from it,
 * so the two must be kept in step by hand. The first page mixes fields shared by all invoices with
 * the media ones, and the billing screen adds the second page from its own description.
 */
#include "programs/invoice/invoice_form.h"
#include "programs/media_invoice/media_invoice.h"

namespace zemlo {
namespace {

// The top line of text is row 3 and the first character is column 1. "Gross amt." is the twelfth
// line and its blanks begin after fifteen characters, hence row 14 and column 16 in the field
// below. Inserting a line shifts the rows of all fields under it.
constexpr std::string_view INVOICE_PICTURE = R"(
Vendor code    ____                      ║Current period?   _
Invoice no.    __________                ║Credit (A/P) acct _______
Vendor name    _________________________ ║Debit acct & amt  _______ ___________
Vendor address _________________________ ║  ''    ''   ''   _______ ___________
               _________________________ ║  ''    ''   ''   _______ ___________
               _________________________ ║  ''    ''   ''   _______ ___________
Invoice status _                         ║  ''    ''   ''   _______ ___________
   Date        __-__-__                  ║  ''    ''   ''   _______ ___________
   Due date    __-__-__                  ║  ''    ''   ''   _______ ___________
   Disc. %     _____                     ║  ''    ''   ''   _______ ___________
   Disc. date  __-__-__                  ║  ''    ''   ''   _______ ___________
   Gross amt.  ___________               ║  ''    ''   ''   _______ ___________
   Commission%       _____               ║
   Net amt.    ___________               ║
Reference      __________________        ║
═════════════════════════════════════════╩═════════════════════════════════════
Client Code             ____
A/P Contract/Order  no. __________________


Media Billing records for the A/P Contract/Order no. appear on the next screen.
)";

constexpr std::string_view BILLING_PICTURE = R"(
 Client Code ____                           Billing Mo.  __-__
 MB Contract __________________             Source       _           __-__-__
 Media type  ____________                   Status       _              __:__
 Description __________________________________________________
             __________________________________________________
             __________________________________________________
             __________________________________________________
 Vendor Code ____                                  Invoice No. __________
 Vendor gross  __________ - comm. (at _____%) __________ = net __________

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

// The columns are where the blanks start in the picture above: 14 for the client code and MB
// contract, 58 for the billing month, 16 for the vendor gross, 17 for the markup and the discount.
// A label that gets longer there needs a new number here. The invoice source as default keeps new
// records from counting as contract records that await settling.
constexpr BillingPage INVOICE_BILLING_PAGE{.picture = BILLING_PICTURE,
                                           .names_column = 14,
                                           .period_column = 58,
                                           .vendor_column = 16,
                                           .client_column = 17,
                                           .discount_column = 17,
                                           .default_source = SOURCE_INVOICE};

}  // namespace

FormDefinition MediaInvoice::form_definition() {
  FormDefinition form{.title = "Unposted Media Invoice Record", .main_file = &invoices_};
  // This page must be added first: report_unbalanced_debits goes to page 0 to show the debits.
  form.add_page(INVOICE_PICTURE);
  // The media fields that follow fill the rows which the shared payee and terms fields leave open.
  // Of the three amounts only the gross is required, because fill_blank_net_amount works out a net
  // that is left blank.
  add_payee_and_terms(form, invoice_, /*default_status=*/"H");
  // clang-format off
  form.add({
      media_amount_field({.name = "gross_amount", .value = invoice_.gross_amount, .row = 14,
                          .column = 16, .required = true}),
      media_percent_field({.name = "commission_percent", .value = invoice_.commission_percent,
                           .row = 15, .column = 22, .zero_fill = true}),
      media_amount_field({.name = "amount", .value = invoice_.amount, .row = 16, .column = 16}),
  });
  // Row 17 is the line of "Reference" in the picture, the fifteenth from the top.
  add_distribution(form, invoice_, {.reference_row = 17, .highest_account = "9999.99"});
  form.add({
      {.name = "client", .value = invoice_.client_code, .row = 19, .column = 25, .required = true,
       .upper_case = true, .zero_fill = true, .right_justify = true},
      {.name = "contract", .value = invoice_.contract_number, .row = 20, .column = 25,
       .required = true, .upper_case = true},
  });
  // clang-format on
  form.end_search_fields();
  // Added after the search fields have been closed, so the billing fields are not among them.
  billing_.add_page(form, INVOICE_BILLING_PAGE);
  return form;
}

}  // namespace zemlo
