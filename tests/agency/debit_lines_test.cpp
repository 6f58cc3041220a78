/*
 * Checks the debit lines of an agency invoice, whose sum has to equal the amount before F9 writes
 * anything. Rows 15 and 16 of the screen tell the difference and the account in hand, and the
 * stored image shows the lines that were kept. The lines start in row 5, one to a row, with the
 * account at column 61 and the amount at 69.
 */
#include "tests/agency/agency_invoice_fixture.h"

namespace zemlo {
namespace {

TEST_F(AgencyInvoiceTest, UnbalancedDebitsAreNotSavedUntilTheyArePutRight) {
  type_invoice("DESK", "1").fill("debit_amount", "60");
  EXPECT_EQ(clerk.text_at({15, 43}, 38), "Diff=      40.00  Debits =      60.00");
  clerk.fill("debit_account", "6100");
  EXPECT_EQ(clerk.text_at({16, 43}, 38), "6100.00 = Rent");
  // 60.00 and 39.99 make 99.99, one cent short of the amount, so even the smallest difference has
  // to stop the save.
  clerk.fill("debit_amount", "39.99").press(F9);

  EXPECT_EQ(clerk.text_at({15, 43}, 38), "Diff=       0.01  Debits =      99.99");
  EXPECT_EQ(clerk.text_at({16, 43}, 38), "DEBITS DON'T EQUAL CREDITS");
  const auto ink_at = [&](int column) { return clerk.screen().cell({16, column}).colors; };
  const Colors error = clerk.state().terminal.colors(ERROR_COLORS);
  for (int column = 43; column <= 79; ++column) EXPECT_EQ(ink_at(column), error) << column;
  EXPECT_NE(ink_at(80), error);
  EXPECT_EQ(clerk.beeps(), 1);
  // The cursor is back on the first debit amount, so the next fill replaces 60 with 60.01, and
  // with 39.99 that makes 100.00.
  EXPECT_EQ(clerk.screen().cursor, (Position{5, 69}));
  EXPECT_THAT(stored<UnpostedInvoiceRecord>(), IsEmpty());

  clerk.fill("debit_amount", "60.01").press(F9);
  EXPECT_EQ(image_of(saved("DESK", "1").debits), fit("6200.00      60.016100.00      39.99", 180));
}

TEST_F(AgencyInvoiceTest, AChangeMustBalanceToo) {
  type_invoice("DESK", "1").press(F9);
  // The debit of 100 does not follow the new amount, so the clerk has to set it to -50 as well.
  change_invoice("1").fill("amount", "-50").press(F9);
  EXPECT_THAT(clerk.row(16), HasSubstr("DEBITS DON'T EQUAL CREDITS"));
  EXPECT_EQ(saved("DESK", "1").amount.number(), 100);

  clerk.fill("debit_amount", "-50").press(F9);
  EXPECT_EQ(saved("DESK", "1").amount.number(), -50);
}

// Adding 0.1 ten times in binary floating point does not give exactly 1, so a plain comparison of
// such a sum would refuse these debits. The record has room for ten lines, and back() is the last
// of them.
TEST_F(AgencyInvoiceTest, TenDebitLinesOfTenCentsMakeADollar) {
  start_invoice("DESK", "1").fill_date("invoice_date", "03-10-26").fill("amount", "1");
  for (int line = 0; line < 10; ++line) {
    clerk.fill("debit_account", "6100").fill("debit_amount", ".1");
  }
  EXPECT_EQ(clerk.text_at({15, 43}, 38), "Diff=       0.00  Debits =       1.00");
  clerk.press(F9);
  EXPECT_EQ(image_of(saved("DESK", "1").debits.back()), "6100.00       0.10");
}

TEST_F(AgencyInvoiceTest, ABlankAccountClosesOnlyTheEmptyLinesBehindIt) {
  type_invoice("DESK", "1").fill("debit_amount", "50");
  clerk.fill("debit_account", "6100").fill("debit_amount", "30");
  clerk.fill("debit_account", "5100").fill("debit_amount", "20").press(ENTER);
  EXPECT_EQ(clerk.field_in_hand(), "po_number");

  // This blanks the account of the second line, worth 30. The third is filled and stays open, so
  // the cursor goes to row 7, and 50 and 20 leave 30.00 of the 100.00 uncovered.
  clerk.press(CTRL_HOME).go_to("debit_amount").fill("debit_account", "");
  EXPECT_EQ(clerk.text_at({6, 61}, 19), "");
  EXPECT_EQ(clerk.screen().cursor, (Position{7, 61}));
  clerk.press(ENTER, ENTER);
  EXPECT_EQ(clerk.screen().cursor, (Position{8, 61}));
  EXPECT_THAT(clerk.row(15), HasSubstr("Diff=      30.00"));
}

TEST_F(AgencyInvoiceTest, AnUnknownAccountIsRefusedUnlessThereIsNoLedger) {
  type_invoice("DESK", "1");
  for (const char* field : {"credit_account", "debit_account"}) {
    clerk.fill(field, "77");
    EXPECT_EQ(clerk.field_in_hand(), field);
    EXPECT_EQ(clerk.text_at({16, 43}, 38), "0077.00 = *** Not in file ***");
    clerk.fill(field, "2000");
  }

  clerk.handover.ledger_installed = false;
  clerk.start<AgencyInvoice>().press(F1);
  type_invoice("DESK", "1").fill("credit_account", "77").fill("debit_account", "78").press(F9);
  EXPECT_EQ(saved("DESK", "1").debits.front().account, "0078.00");
}

TEST_F(AgencyInvoiceTest, ASearchMayUseEveryFieldThatAnEntryProtected) {
  // The blank account closes debit lines during the entry, and the search must find them open
  // again.
  type_invoice("DESK", "D-9").fill("debit_account", "").press(F9, ESC, F4);
  for (const Field& field : clerk.state().form.fields) {
    EXPECT_TRUE(field.can_be_entered()) << field.name;
  }
}

}  // namespace
}  // namespace zemlo
