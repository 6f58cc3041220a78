/*
 * Drives the production invoice form by keystrokes to check that showing a stored invoice fetches
 * its vendor once, and that a credit account unlocks the debit lines.
 */
#include "programs/prod_invoice/production_invoice.h"
#include "tests/support/program_test.h"

namespace zemlo {
namespace {

class ProductionInvoiceFieldsTest : public ProgramTest {
 protected:
  void SetUp() override { clerk.start<ProductionInvoice>(); }
};

TEST_F(ProductionInvoiceFieldsTest, AnInvoiceShownHasItsVendorAtHand) {
  installation.put(UnpostedInvoiceRecord{
      .kind_letter = "P", .vendor_code = "LENS", .invoice_number = "L-1", .status = "H"});
  // Takes the reads counted so far and drops them, so the 1 expected below covers the search
  // alone.
  clerk.records.take_reads("APVENDOR");
  clerk.press(F4, F9);
  EXPECT_EQ(clerk.value("invoice_number"), "L-1");
  EXPECT_EQ(clerk.records.take_reads("APVENDOR"), 1);
}

TEST_F(ProductionInvoiceFieldsTest, TheCreditAccountOpensTheFirstDebitLineAndTheNextAccount) {
  clerk.press(F1).fill("vendor_code", "ACME").fill("invoice_number", "A-1");
  clerk.fill_date("invoice_date", "03-12-26").fill("amount", "100").fill("debit_account", "");
  EXPECT_EQ(clerk.field_in_hand(), "po_number");
  EXPECT_FALSE(clerk.field("debit_amount").can_be_entered());

  clerk.press(UP, UP).fill("credit_account", "2000");
  EXPECT_EQ(clerk.field_in_hand(), "debit_account");
  EXPECT_TRUE(clerk.field("debit_amount").can_be_entered());
  EXPECT_TRUE(clerk.field("debit_account", 2).can_be_entered());
  EXPECT_FALSE(clerk.field("debit_amount", 2).can_be_entered());
}

}  // namespace
}  // namespace zemlo
