/*
 * Describes the entry form of the agency invoice as one drawn page with fields laid over its
 * blanks. The shared builders supply the payee, terms, accounts and related orders, while the
 * amount field is added here. Each field is bound to a member of the invoice record.
 */
#include "programs/agency/agency_invoice.h"
#include "programs/invoice/invoice_form.h"

namespace zemlo {
namespace {

// The drawing must agree with the rows and columns given to the fields. Its first text line
// belongs to row 3, so Amount, the twelfth, is row 14, and its blank starts in column 16.
constexpr std::string_view PAGE = R"(
Vendor code    ____                      ║Current period?   _
Invoice no.    __________                ║Credit (A/P) acct _______
Vendor name    _________________________ ║Debit acct & amt  _______ ___________
Vendor address _________________________ ║  ''   ''    ''   _______ ___________
               _________________________ ║  ''   ''    ''   _______ ___________
               _________________________ ║  ''   ''    ''   _______ ___________
Invoice status _                         ║  ''   ''    ''   _______ ___________
   Date        __-__-__                  ║  ''   ''    ''   _______ ___________
   Due date    __-__-__                  ║  ''   ''    ''   _______ ___________
   Disc. %     _____                     ║  ''   ''    ''   _______ ___________
   Disc. date  __-__-__                  ║  ''   ''    ''   _______ ___________
   Amount      ___________               ║  ''   ''    ''   _______ ___________
Reference      __________________        ║
                                         ║
═════════════════════════════════════════╩═════════════════════════════════════
                          Related Purchase Orders
P.O. No.   _____  _____  _____  _____  _____  _____  _____  _____  _____  _____
Complete?  _      _      _      _      _      _      _      _      _      _
)";

}  // namespace

FormDefinition AgencyInvoice::form_definition() {
  FormDefinition form{.title = "Unposted Agency Invoice Record", .main_file = &invoices_};
  form.add_page(PAGE);
  // The default must be one of the letters that the status field allows, "PHC".
  add_payee_and_terms(form, invoice_, /*default_status=*/"P");
  form.add(amount_field(
      {.name = "amount", .value = invoice_.amount, .row = 14, .column = 16, .required = true}));
  // The negative lower bound admits debits that reduce the total. Both bounds take ten characters,
  // within the eleven of a debit amount.
  add_distribution(form, invoice_,
                   {.reference_row = 15,
                    .highest_account = "9999.99",
                    .lowest_debit = "-999999.99",
                    .highest_debit = "9999999.99"});
  add_related_orders(form, invoice_.orders, /*default_complete=*/"Y");
  return form;
}

}  // namespace zemlo
