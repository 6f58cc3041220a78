/*
 * Drives the recurring payment form by keys and field entries and checks the names shown beside
 * the fields as well as the stored record. start_rent fills the head of an entry that F1 must
 * already have opened; the accounts are left to each test, since they are what most of them vary.
 */
#include "programs/payments/recurring_payment.h"

#include "tests/support/program_test.h"

namespace zemlo {
namespace {

class RecurringPaymentTest : public ProgramTest {
 protected:
  void SetUp() override { clerk.start<RecurringPayment>(); }

  void start_rent() {
    clerk.fill("vendor_code", "rent").fill("invoice_number", "office");
    clerk.fill("description", "Office rent").fill("amount", "1800");
  }

  // Names stand at column 57 of their field's own row: 6 for the vendor, 12 and 13 for the
  // accounts.
  std::string name_on(int row) { return clerk.text_at({row, 57}, 24); }
};

TEST_F(RecurringPaymentTest, ShowsItsFormAndLeavesToTheMenu) {
  EXPECT_TRUE(form_is_sound(clerk));
  EXPECT_THAT(clerk.row(1), HasSubstr("RECURRING PAYMENT RECORD"));

  // A caller is named here to show that it is ignored: ESC goes to the menu all the same.
  clerk.handover.return_program = "ELSEWHERE";
  clerk.start<RecurringPayment>().press(ESC);
  EXPECT_EQ(clerk.launcher.started, "QUENTARO");
}

TEST_F(RecurringPaymentTest, AddsAMonthlyPaymentFromNowOnAndChangesIt) {
  clerk.press(F1);
  start_rent();
  clerk.fill("expense_account", "6100").fill("payables_account", "2000");
  EXPECT_EQ(name_on(6), "Quayside Properties");
  EXPECT_EQ(name_on(12), "Rent");
  EXPECT_EQ(name_on(13), "Accounts payable");
  clerk.fill("due_day", "1").press(F9);
  EXPECT_EQ(name_on(6) + name_on(12) + name_on(13), "");

  const std::string head = "RENTOFFICE    Office rent           1800.006100.002000.00";
  EXPECT_EQ(image_of(stored<RecurringPaymentRecord>().at(0)),
            head + "YYYYYYYYYYYY01031526104203261299Y");

  // The end is entered in two parts, turning the stored 1299 into 0120. The n changes only the
  // first of the twelve letters.
  clerk.press(ESC, F4, F9, F2).fill("ends", "1").fill("ends", "20");
  clerk.fill("pay_in_month", "n").press(F9);
  EXPECT_EQ(image_of(stored<RecurringPaymentRecord>().at(0)),
            head + "NYYYYYYYYYYY01031526104203260120Y");
}

TEST_F(RecurringPaymentTest, RefusesAnUnknownVendorAndAccountsThatAreNotReal) {
  clerk.press(F1).fill("vendor_code", "NONE");
  EXPECT_EQ(clerk.field_in_hand(), "vendor_code");
  EXPECT_EQ(name_on(6), "*** Not in file ***");

  start_rent();
  for (const char* account : {"expense_account", "payables_account"}) {
    const int row = clerk.field(account).row;
    clerk.fill(account, "9000");
    EXPECT_EQ(name_on(row), "*MEMO acct not allowed");
    clerk.fill(account, "77");
    EXPECT_EQ(name_on(row), "*** Not in file ***");
    EXPECT_EQ(clerk.field_in_hand(), account);
    // An accepted account has to come last, or the clerk would stay on this field and never reach
    // the next.
    clerk.fill(account, "2000");
  }
}

TEST_F(RecurringPaymentTest, TakesAnyAccountInBoundsWithoutTheLedger) {
  clerk.handover.ledger_installed = false;
  clerk.start<RecurringPayment>().press(F1);
  start_rent();
  // Without the ledger 9000 passes, though it is refused as a memo account above, but 0.99 is
  // still turned down.
  clerk.fill("expense_account", "9000").fill("payables_account", "0.99");
  EXPECT_EQ(clerk.field_in_hand(), "payables_account");
  EXPECT_EQ(name_on(12), "");
}

TEST_F(RecurringPaymentTest, ListsVendorsAndAccounts) {
  EXPECT_THAT(clerk.press(F1, F2).screen_text(), HasSubstr("Harbor Gazette"));
  // A single ESC closes just the list, so start_rent carries on in the same entry.
  clerk.press(ESC);
  start_rent();
  EXPECT_THAT(clerk.press(F2).screen_text(), HasSubstr("Prepaid invoices"));
}

}  // namespace
}  // namespace zemlo
