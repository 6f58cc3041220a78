/*
 * Checks the list of billing records that the invoice and order programs show: which records it
 * gathers, how it totals them and which of them it lets the clerk change or delete. Most tests put
 * records straight into the installation and then save an invoice or order, which opens the list
 * over them. What the list holds is read back from the screen, and the log tells whether anything
 * was written.
 */
#include "tests/production/production_test.h"

namespace zemlo {
namespace {

class BillingListTest : public ProductionTest {
 protected:
  // The net amounts of the invoice list's page.
  std::vector<std::string> amounts() const {
    std::vector<std::string> found;
    // Column 14 holds the dash between client and job, as in BOLT-0101, so the first row without
    // one ends a page of fewer than ten lines.
    for (int row = 9; row < 19 && clerk.text_at({row, 14}, 1) == "-"; ++row) {
      found.emplace_back(trim(clerk.text_at({row, 48}, 9)));
    }
    return found;
  }

  void put_many(const Billing& record, int count) {
    Transaction transaction = installation.begin_transaction();
    for (int each = 0; each < count; ++each) installation.put(record);
    transaction.commit();
  }
};

TEST_F(BillingListTest, ListsEachRecordOnceOrderByOrder) {
  Billing own = billing("", "4.00");
  own.invoice_number = "A-1";
  Billing both = billing("00007", "2.00");
  both.invoice_number = "A-1";
  for (const Billing& record : {own, both, billing("00008", "1.00"), billing("00009", "16.00"),
                                quote("00007", "8.00", "A")}) {
    installation.put(record);
  }
  save_invoice("A-1", "7", {"8", "7", "8"});
  // Order 8 was typed twice and the 2.00 record matches by order and by invoice, yet both appear
  // once. The 4.00 comes last, found by its invoice number, and the 16.00 of order 9 is left out.
  EXPECT_THAT(amounts(), ElementsAre("1.00", "2.00", "8.00", "4.00"));
  // 1.00, 2.00 and 4.00 make up the 7 of the invoice. The quote of 8.00 with status A is listed
  // but not counted.
  EXPECT_EQ(clerk.row(6), "       $0.00 difference.");

  // Enter runs the highlighted command, and the pointer stays where the line was.
  clerk.press(DOWN, RIGHT, ENTER).type("y");
  // The 2.00 line is gone and the pointer now stands on the 8.00, which the command's letter
  // deletes in the same way.
  clerk.type("dy");
  EXPECT_THAT(amounts(), ElementsAre("1.00", "4.00"));
  clerk.type("e");
  EXPECT_THAT(clerk.row(23), HasSubstr("Billing does not equal invoice amount"));
}

TEST_F(BillingListTest, HoldsFiftyLinesAndStillSavesAndCountsWhatIsAdded) {
  put_many(billing("00007", "1.00"), 51);
  save_invoice("A-1", "60", {"7"});
  // One of the 51 records finds no room, so the total is 50.00.
  EXPECT_EQ(clerk.row(5), ",       $50.00 Billing,");
  clerk.press(F1);
  name_job("BOLT", "101").fill("net", "10").press(F9, ESC);
  EXPECT_EQ(clerk.row(5), ",       $60.00 Billing,");
  // Fifty lines fill five pages, so the last key has nowhere to go. The added 10.00 is in the
  // total but not on the last page.
  clerk.press(PAGE_DOWN, PAGE_DOWN, PAGE_DOWN, PAGE_DOWN, PAGE_DOWN);
  EXPECT_THAT(amounts(), testing::AllOf(SizeIs(10), testing::Each("1.00")));
}

TEST_F(BillingListTest, ReadsOnlyTheRecordsOfItsKeys) {
  Billing purchase = billing("00008", "1.00");
  purchase.job_number = "0102";
  purchase.invoice_number = "A-2";
  // These have the job typed below, but neither the order nor the invoice number of the list.
  // Reading through the job would run far past the five reads allowed.
  put_many(purchase, 500);
  installation.put(quote("00007", "5.00"));
  save_invoice("A-1", "10", {"7"}).press(F1);
  EXPECT_EQ(name_job("BOLT", "102").press(ENTER).value("status"), "A");
  EXPECT_LE(clerk.records.take_reads("PBMASTER"), 5);
}

TEST_F(BillingListTest, BilledRecordsAreFrozen) {
  Billing billed = billing("00007", "1.00");
  billed.billing_status = "d";
  installation.put(billed);
  save_invoice("A-1", "1", {"7"}).press(F2);
  EXPECT_EQ(words(23), "Billed records can't be changed or deleted. Press <Esc.>");
  // The delete is confirmed and still refused, so the line has to be there afterwards.
  clerk.press(ESC, F3).type("y").press(ESC);
  EXPECT_THAT(clerk.row(9), HasSubstr("Bild"));

  save_order(clerk, "7", "1").press(F3).type("y");
  EXPECT_EQ(words(23), "Billed records can't be deleted.  Press <Esc>.");
  EXPECT_EQ(log_actions(), "");
}

TEST_F(BillingListTest, EachProgramNamesLowerCaseStatusesInItsOwnWay) {
  installation.put(quote("00007", "1.00", "d"));
  installation.put(quote("00007", "2.00", "h"));
  save_invoice("A-1", "1", {"7"});
  // The invoice program shows a lower case h as Open in the list but spells out d in the form. The
  // order program does the reverse: Hold in the list and a bare d in the form.
  EXPECT_THAT(clerk.row(10), HasSubstr("2.00  Open"));
  EXPECT_EQ(clerk.press(F2).text_at({18, 27}, 16), "d **Billed**");

  save_order(clerk, "7", "1");
  EXPECT_THAT(clerk.row(9), HasSubstr("2.00  Hold"));
  EXPECT_EQ(clerk.press(F2).text_at({18, 27}, 16), "d");
}

TEST_F(BillingListTest, SaysWhyARecordOfAClosedJobCannotBeChanged) {
  Billing closed = billing("00007", "1.00");
  closed.job_number = "0104";
  installation.put(closed);
  save_invoice("A-1", "1", {"7"}).press(F2);
  EXPECT_THAT(clerk.row(4), HasSubstr("*** Job CLOSED ***"));
  EXPECT_THAT(clerk.press(ESC).row(1), HasSubstr("List of"));
}

TEST_F(BillingListTest, DropsALineThatWasDeletedElsewhere) {
  save_invoice("A-1", "1200", {"501"});
  // Removed after the list was built, so the line is still shown when F2 tries to read its record.
  installation.remove<Billing>("BOLT01011103", "5");
  clerk.press(F2);
  EXPECT_EQ(words(25), "Unable to read selected record from Production Billing. Press <Esc.>");
  clerk.press(ESC);
  EXPECT_THAT(amounts(), ElementsAre("200.00"));

  // The same when it goes in the middle of a Change.
  clerk.press(F2).fill("source", "V");
  installation.remove<Billing>("BOLT01015102", "5");
  clerk.press(F9, ESC);
  // The record of 200.00 was the last line, so the failed Change leaves an empty list.
  EXPECT_THAT(clerk.row(12), HasSubstr("nothing to pick"));
  EXPECT_EQ(log_actions(), "");
}

}  // namespace
}  // namespace zemlo
