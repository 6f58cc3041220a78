/*
 * Lays out the production invoice page and ties its fields to the members of invoice_. The hooks
 * of ProductionInvoice find a field through the same members, so the form must be built on them
 * and not on copies. Most fields come from helpers shared with other invoice forms, and the amount
 * is defined here with its own limits.
 */
#include "programs/invoice/invoice_form.h"
#include "programs/prod_invoice/production_invoice.h"

namespace zemlo {
namespace {

// Amount is the twelfth line of this picture and its field is given as row 14, so a line added or
// removed above it means changing the row numbers below as well.
constexpr std::string_view PAGE = R"(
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
   Amount      ___________               ║  ''    ''   ''   _______ ___________
Reference      __________________        ║
                                         ║
═════════════════════════════════════════╩═════════════════════════════════════
                         Related Purchases Orders
P.O. No.   _____  _____  _____  _____  _____  _____  _____  _____  _____  _____
Complete?  _      _      _      _      _      _      _      _      _      _
)";

}  // namespace

// The amount is required and may be negative, down to -499999.95.
FormDefinition ProductionInvoice::form_definition() {
  FormDefinition form{.title = "Unposted Production Invoice Record", .main_file = &invoices_};
  form.add_page(PAGE);
  add_payee_and_terms(form, invoice_, /*default_status=*/"H");
  // clang-format off
  form.add(amount_field({.name = "amount", .value = invoice_.amount, .row = 14, .column = 16,
                         .required = true, .minimum = "-499999.95", .maximum = "4999999.95"}));
  // clang-format on
  add_distribution(form, invoice_, {.reference_row = 15, .highest_account = "9998.99"});
  // No default answer is given here; check_related_order puts in "Y" once its P.O. number is
  // filled.
  add_related_orders(form, invoice_.orders, /*default_complete=*/"");
  return form;
}

}  // namespace zemlo
