/*
 * Drives the manual check form as a clerk would, by keys and field entries, and judges it by the
 * screen rows, the field in hand and the stored records. SetUp starts the form before each test. A
 * check is then built in order: start_check opens an entry and fills its head, pay fills one
 * invoice line at a time, and F9 asks to save. A refused save leaves the entry open, so several
 * tests mend a figure and press F9 again before reading the record back with saved.
 */
#include "programs/payments/manual_check.h"

#include "tests/support/program_test.h"

namespace zemlo {
namespace {

class ManualCheckTest : public ProgramTest {
 protected:
  void SetUp() override { clerk.start<ManualCheck>(); }

  // The number typed as 4711 is stored as 0004711, the key that saved looks for.
  void start_check(std::string_view vendor, std::string_view amount) {
    clerk.press(F1).fill("vendor_code", vendor).fill("check_number", "4711");
    clerk.fill_date("check_date", "03-14-26").fill("check_amount", amount);
    clerk.fill("credit_account", "1010");
  }

  void pay(std::string_view invoice, std::string_view amount, std::string_view discount = "") {
    clerk.fill("invoice_number", invoice).fill("amount_paid", amount);
    clerk.fill("discount_taken", discount);
  }

  // Needs a check already saved. Nothing is filled between F4 and F9, so the search has no
  // condition and brings up that check, which F2 opens for change.
  void change_first_check() { clerk.press(ESC, F4, F9, F2); }

  ManualCheckRecord saved(std::string_view vendor = "ACME") {
    return installation.find<ManualCheckRecord>(vendor, "0004711");
  }
};

TEST_F(ManualCheckTest, ShowsItsFormAndLeavesToItsCaller) {
  EXPECT_TRUE(form_is_sound(clerk));
  EXPECT_THAT(clerk.row(1), HasSubstr("Manual Check Record"));

  clerk.handover.return_program = "ELSEWHERE";
  clerk.start<ManualCheck>().press(ESC);
  EXPECT_EQ(clerk.launcher.started, "ELSEWHERE");
}

TEST_F(ManualCheckTest, SavesACheckWithWhatItsInvoicesSay) {
  start_check("acme", "740");
  EXPECT_EQ(clerk.row(22), " GL # 1010.00= Cash in bank");
  clerk.fill("discount_account", "4900");
  // Throws away the reads counted so far, so the next call counts just those made by entering the
  // invoice number.
  clerk.records.take_reads("APMASTER");
  clerk.fill("invoice_number", "a-7001");
  EXPECT_EQ(clerk.records.take_reads("APMASTER"), 1);
  EXPECT_EQ(trim(clerk.row(23)), "Invoice Balance      500.00.");
  clerk.fill("amount_paid", "490").fill("discount_taken", "10");
  // The total leaves the discount out: 740.00 less the 490.00 paid gives 250.00, which the second
  // invoice then covers.
  EXPECT_EQ(clerk.text_at({22, 40}, 40), "Total =     490.00  Diff=     250.00");
  pay("A-6950", "250");
  clerk.press(F9);

  // Each of the 14 lines takes 28 characters: invoice number 10, account 7, amount 11. The
  // discounts follow in a block of their own, 11 characters each, so the 10.00 stands in the first
  // slot, matching the first line.
  EXPECT_EQ(image_of(saved()),
            "ACMEAcme Printing            0004711031426     740.001010.00" +
                fit("A-7001    2000.00     490.00A-6950    2000.00     250.00", 14 * 28) +
                "4900.00" + fit("      10.00", 14 * 11) + fit("YY", 14) + fit("PP", 14));
  EXPECT_EQ(clerk.beeps(), 0);
  EXPECT_EQ(clerk.row(22), "");
}

TEST_F(ManualCheckTest, RefusesAnUnknownVendorAndAccountsThatAreNotReal) {
  clerk.press(F1).fill("vendor_code", "NONE");
  EXPECT_EQ(clerk.field_in_hand(), "vendor_code");
  EXPECT_EQ(clerk.text_at({6, 17}, 25), "*** Not in file ***");

  clerk.press(ESC);
  start_check("ACME", "1");
  clerk.fill("discount_account", "9000");
  EXPECT_EQ(clerk.field_in_hand(), "discount_account");
  EXPECT_EQ(clerk.row(22), " GL # 9000.00= * MEMO account not allowed");
  clerk.press(UP).fill("credit_account", "77");
  EXPECT_EQ(clerk.field_in_hand(), "credit_account");
  EXPECT_EQ(clerk.row(22), " GL # 0077.00= *** Not in file ***");
}

TEST_F(ManualCheckTest, TakesAnyAccountWithoutTheLedger) {
  // SetUp has already started the form with the ledger, so the flag is changed first and the form
  // started again.
  clerk.handover.ledger_installed = false;
  clerk.start<ManualCheck>();
  start_check("ACME", "1");
  clerk.fill("discount_account", "9000");
  EXPECT_EQ(clerk.field_in_hand(), "invoice_number");
  EXPECT_EQ(clerk.row(22), " GL # 9000.00=");
}

TEST_F(ManualCheckTest, RefusesInvoicesThatCannotBePaid) {
  start_check("DESK", "60");
  // A-7001 is on file for ACME but is not found for DESK, so an invoice is looked up together with
  // its vendor. The message cuts D 310 at its blank and shows D alone.
  for (const auto& [number, message] : {
           std::pair{"D-311", "Invoice record has been cancelled."},
           {"A-7001", "Record for A/P invoice A-7001  not on A/P Master."},
           {"D 310", "Record for A/P invoice D  not on A/P Master."},
           {"0123456789", "Record for A/P invoice 0123456789 not on A/P Master."},
       }) {
    clerk.fill("invoice_number", number);
    EXPECT_EQ(clerk.field_in_hand(), "invoice_number");
    EXPECT_EQ(trim(clerk.row(23)), message);
  }
  clerk.fill("invoice_number", "D-310").press(F9);
  EXPECT_EQ(clerk.field_in_hand(), "amount_paid");
}

TEST_F(ManualCheckTest, WarnsOfTooMuchAndSavesOnlyWhenTheLinesAddUp) {
  start_check("ACME", "600");
  // The balance is 500.00, so this draws a warning and a beep, but the amount is kept and the
  // entry goes on.
  pay("A-7001", "600.10");
  EXPECT_EQ(trim(clerk.row(23)), "Amount entered exceeds balance due on invoice.");
  EXPECT_EQ(clerk.beeps(), 1);
  // 600.10 less 0.11 is 599.99, one cent short of the check, which is enough to refuse the save.
  pay("A-6950", "-0.11");
  clerk.press(F9);
  EXPECT_EQ(trim(clerk.row(23)), "Debits don't equal credits.");
  EXPECT_THAT(stored<ManualCheckRecord>(), IsEmpty());

  // The entry lands on the first line, and 600.11 less 0.11 makes exactly 600.00.
  clerk.fill("amount_paid", "600.11").press(F9);
  EXPECT_EQ(saved().lines[1].amount, "      -0.11");
}

TEST_F(ManualCheckTest, NeedsADiscountAccountJustWhenThereIsADiscount) {
  start_check("ACME", "500");
  // A typed zero counts as a discount and calls for an account; only an emptied field does not.
  pay("A-7001", "500", "0");
  clerk.press(F9);
  EXPECT_EQ(trim(clerk.row(23)), "You must enter a Discount General Ledger account number.");
  EXPECT_THAT(stored<ManualCheckRecord>(), IsEmpty());

  // With the discount emptied, the account just typed is not stored either.
  clerk.fill("discount_account", "4900").fill("discount_taken", "").press(F9);
  EXPECT_EQ(saved().discount_account, "");
}

TEST_F(ManualCheckTest, ALineWithoutAnInvoiceLosesItsAmounts) {
  start_check("ACME", "740");
  clerk.fill("discount_account", "4900");
  pay("A-7001", "490", "10");
  pay("A-6950", "250");
  clerk.press(F9);

  change_first_check();
  clerk.fill("invoice_number", "");
  EXPECT_EQ(clerk.row(14), "");
  EXPECT_EQ(clerk.field_in_hand(), "invoice_number");
  clerk.press(F9);
  EXPECT_EQ(trim(clerk.row(23)), "Debits don't equal credits.");
  // Clearing the first invoice took its 490.00 along, so only the 250.00 of the second line is
  // left to match.
  clerk.fill("check_amount", "250").press(F9);
  EXPECT_EQ(saved().amount, "     250.00");
  EXPECT_EQ(saved().discounts[0], "");

  clerk.press(ESC, F4).fill("amount_paid", "490").press(F9);
  EXPECT_THAT(clerk.row(25), HasSubstr("Record not found"));
}

TEST_F(ManualCheckTest, KeepsATypedNameForAsLongAsTheVendorStays) {
  start_check("MISC", "95");
  clerk.press(CTRL_HOME).fill("vendor_name", "Brightpane");
  pay("M-1", "95");
  clerk.press(F9);

  change_first_check();
  // The refused code in between does not count as a change of vendor, so the typed name survives.
  // Moving to DESK below replaces it.
  clerk.fill("vendor_code", "NONE").fill("vendor_code", "MISC").press(F9);
  EXPECT_EQ(saved("MISC").vendor_name, "Brightpane");

  clerk.press(F2).fill("vendor_code", "DESK").press(F9);
  EXPECT_EQ(clerk.value("vendor_name"), "Deskmate Office Supply");
  EXPECT_THAT(clerk.row(23), HasSubstr("M-1  not on A/P Master."));
}

TEST_F(ManualCheckTest, ListsVendorsAndAccounts) {
  clerk.press(F1, F2);
  EXPECT_THAT(clerk.screen_text(), HasSubstr("Harbor Gazette"));
  // One ESC closes the list and the other leaves the entry, because start_check opens a new one
  // with F1.
  clerk.press(ESC, ESC);
  start_check("ACME", "1");
  clerk.press(F2);
  EXPECT_THAT(clerk.screen_text(), HasSubstr("Prepaid invoices"));
}

}  // namespace
}  // namespace zemlo
