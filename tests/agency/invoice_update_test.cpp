/*
 * Follows an invoice number that is already known elsewhere: paid, posted, or posted as another
 * kind. Passing the number looks it up, and the result is a warning, a copy of the posted invoice
 * into the form, or a refusal that puts the cursor back on the number. The tests alter posted
 * records first, so that a copied value can be told from a vendor's default.
 */
#include "tests/agency/agency_invoice_fixture.h"

namespace zemlo {
namespace {

TEST_F(AgencyInvoiceTest, WarnsOfAPaidInvoiceAndGoesOn) {
  start_invoice("DESK", "D-290");
  EXPECT_THAT(clerk.row(23),
              HasSubstr("WARNING : This invoice was paid 02/08/26 on check 0001042"));
  EXPECT_EQ(trim(clerk.row(24)), "Press <ESC> to continue...");
  EXPECT_EQ(clerk.beeps(), 1);
  clerk.press(SPACE);
  EXPECT_EQ(clerk.field_in_hand(), "status");
  EXPECT_EQ(clerk.row(23), "");

  // Neither number may bring the warning: D-29 is only the beginning of the paid D-290, and UNPAID
  // has a history record in which no payment is filled in.
  installation.put(PaidInvoiceHistoryRecord{.vendor_code = "DESK", .invoice_number = "UNPAID"});
  for (const char* number : {"D-29", "UNPAID"}) {
    clerk.press(UP).fill("invoice_number", number);
    EXPECT_EQ(clerk.field_in_hand(), "status") << number;
  }
}

TEST_F(AgencyInvoiceTest, AnUpdateStartsFromThePostedInvoice) {
  auto posted = installation.find<PostedInvoiceRecord>("MISC", "M-1");
  posted.status = "H";
  posted.current_period = "N";
  posted.credit_account = "1400.00";
  posted.orders.numbers[1] = "00077";
  posted.orders.complete[1] = "N";
  installation.put(posted);

  start_invoice("MISC", "M-1");
  EXPECT_EQ(clerk.text_at({4, 27}, 14), "Invoice update");
  EXPECT_EQ(clerk.beeps(), 1);
  clerk.fill("amount", "5").press(ENTER);
  // An update goes straight to the debit lines, while the new invoice M-2 at the end stops at the
  // current period after the same keys.
  EXPECT_EQ(clerk.field_in_hand(), "debit_account");
  clerk.press(F9);

  const UnpostedInvoiceRecord update = saved("MISC", "M-1");
  EXPECT_EQ(image_of(update.payee), image_of(posted.payee));
  EXPECT_EQ(image_of(update.terms), image_of(posted.terms));
  EXPECT_EQ(image_of(update.orders), image_of(posted.orders));
  EXPECT_EQ(concat(update.status, update.current_period, update.credit_account,
                   image_of(update.debits.front())),
            "HN1400.006200.00       5.00");

  type_invoice("MISC", "M-2").press(ENTER);
  EXPECT_EQ(clerk.field_in_hand(), "current_period");
}

TEST_F(AgencyInvoiceTest, AChangeCopiesOnlyAnotherPostedInvoice) {
  start_invoice("DESK", "D-310").fill("status", "H").fill("amount", "5").press(F9);
  change_invoice("D-310").go_to("status");
  EXPECT_EQ(clerk.value("status"), "H");
  // Leaving for another number and coming back to the loaded one must not bring the posted D-310
  // over the H that was saved.
  clerk.press(UP).fill("invoice_number", "SLIP").press(UP).fill("invoice_number", "D-310");
  EXPECT_EQ(clerk.value("status"), "H");

  clerk.press(UP).fill("invoice_number", "D-311");
  EXPECT_EQ(clerk.value("status"), "C");

  // The loaded invoice stays the one that is never copied over, and the other is copied each time.
  clerk.fill("status", "H").press(UP, UP).fill("invoice_number", "D-310");
  EXPECT_EQ(clerk.value("status"), "H");
  clerk.press(UP).fill("invoice_number", "D-311");
  EXPECT_EQ(clerk.value("status"), "C");
  clerk.press(F9);
  const auto posted = installation.find<PostedInvoiceRecord>("DESK", "D-311");
  EXPECT_EQ(image_of(saved("DESK", "D-311").terms), image_of(posted.terms));
  EXPECT_EQ(saved("DESK", "D-311").status, "C");
}

TEST_F(AgencyInvoiceTest, EachPassOverTheNumberOfANewInvoiceCopiesThePostedOneAgain) {
  auto posted = installation.find<PostedInvoiceRecord>("MISC", "M-1");
  // Filed under ACME, the posted invoice has an address that this vendor does not supply, so its
  // coming and going shows when the copy is made. Filling the vendor clears it, and passing the
  // number brings it back.
  posted.vendor_code = "ACME";
  installation.put(posted);

  start_invoice("ACME", "M-1");
  EXPECT_EQ(clerk.value("address"), "5 Orchard Row");
  clerk.press(CTRL_HOME).fill("vendor_code", "ACME");
  EXPECT_EQ(clerk.value("address"), "");
  clerk.press(ENTER);
  EXPECT_EQ(clerk.value("address"), "5 Orchard Row");
  clerk.fill("amount", "95").press(F9);

  const UnpostedInvoiceRecord copy = saved("ACME", "M-1");
  // The two halves have different sources: the name is that of the vendor ACME, the address that
  // of the posted invoice.
  EXPECT_EQ(concat(copy.payee.name, image_of(copy.payee.address)),
            concat(fit("Acme Printing", 25), image_of(posted.payee.address)));
}

TEST_F(AgencyInvoiceTest, RefusesAnInvoicePostedAsAnotherKind) {
  for (const auto& [vendor, number, kind] :
       {std::tuple{"ACME", "A-7001", "Production"}, {"WAVE", "W-88", "Media"}}) {
    start_invoice(vendor, number);
    EXPECT_EQ(trim(clerk.row(22)), concat("*** A/P Master is ", kind, ". Cannot update it."));
    EXPECT_THAT(clerk.row(23), HasSubstr("Can't update invoice."));
    clerk.press(ESC);
    EXPECT_EQ(clerk.field_in_hand(), "invoice_number");
    // The refusal also takes back what the posted invoice had put into the form, hence the blank
    // due date beside the two cleared message rows.
    EXPECT_EQ(clerk.row(22) + clerk.row(23) + clerk.value("due_date"), "");
    clerk.press(ESC, F1);
  }
}

TEST_F(AgencyInvoiceTest, RefusesAnUpdateWhoseCreditAccountIsGone) {
  installation.remove<GlAccountRecord>("2000.00");
  start_invoice("DESK", "D-310");
  // The refused number still stands in its field, so a second ENTER over it has to be refused
  // again rather than let through.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(trim(clerk.row(23)),
              "GL credit account not valid. Can't update invoice. Press <ESC>.");
    clerk.press(ESC);
    EXPECT_EQ(clerk.field_in_hand(), "invoice_number");
    clerk.press(ENTER);
  }
}

}  // namespace
}  // namespace zemlo
