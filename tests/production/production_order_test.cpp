/*
 * Checks the purchase order program: how an order is entered and stored, and how the billing
 * records listed under it are added, changed and totalled. An order's record follows other rules
 * than an invoice's: it is open or applied to a quote, and V is no source for it. Some tests go on
 * to the invoice program to show where the two differ. The log shows which writes went through,
 * with A for an Add, F and T for a Change and D for a delete.
 */
#include "tests/production/production_test.h"

namespace zemlo {
namespace {

class ProductionOrderTest : public ProductionTest {
 protected:
  void SetUp() override { clerk.start<ProductionOrder>(); }

  Clerk& find_order(const char* vendor) { return clerk.press(F4).fill("vendor", vendor).press(F9); }
  // Saving the order unchanged is the way to its list of billing records.
  Clerk& list_order(const char* vendor) { return find_order(vendor).press(F2, F9); }
};

TEST_F(ProductionOrderTest, SavesAnOrderAndItsBillingRecord) {
  EXPECT_TRUE(form_is_sound(clerk));
  save_order(clerk, "12", "300");
  // Comparing the whole record also catches a field of the wrong width or place. The typed 12 and
  // 101 are stored as 00012 and 0101.
  EXPECT_EQ(image_of(stored<PurchaseOrderRecord>().back()),
            "ACMEAcme Printing            00012             031026         300.00  BOLT0101" +
                fit("", 70) + "0315261042P");
  EXPECT_EQ(words(12), "There  is nothing to pick.  So press <F1> to add or <Esc>.");

  clerk.press(F1);
  EXPECT_TRUE(form_is_sound(clerk));
  EXPECT_EQ(clerk.field_in_hand(), "category");
  EXPECT_EQ(clerk.text_at({7, 38}, 30), "PO Amount      300.00");
  clerk.fill("category", "110").fill("net", "100").press(F9);
  EXPECT_EQ(clerk.text_at({8, 38}, 30), "difference     200.00");
  // The order's date is 260310 here, year first, while the order itself has 031026. The markup of
  // 17.65 comes from the rate on a net amount of 100.
  EXPECT_EQ(image_of(last_billing()),
            "BOLT01011103    5P2603151042O526031000012ACME          " + fit("Acme Printing", 50) +
                "   100.0010026034100.00           17.651104110.00" + fit("", 21) + fit("9", 10));

  clerk.press(ESC);
  EXPECT_EQ(clerk.row(3), "      $300.00 on Purchase Orders");
  EXPECT_EQ(clerk.row(4), ",      $100.00 open,");
  EXPECT_THAT(clerk.row(8),
              HasSubstr("BOLT-0101 110 PO     00012 03-10-26      100.00  Open  Acme Printin"));
  clerk.press(F9);
  EXPECT_EQ(words(23), "Warning: Billing does not equal PO amount. Press <Esc>.");
  // F9 warns of the 200.00 not yet billed, but F10 leaves the list all the same and goes back to
  // the order.
  clerk.press(ESC, F10);
  EXPECT_EQ(clerk.value("vendor"), "ACME");
}

TEST_F(ProductionOrderTest, RefusesWhatIsNotOnFileOrAlreadyThere) {
  clerk.press(F1).fill("vendor", "NONE");
  EXPECT_THAT(clerk.row(7), HasSubstr("* Not in vendor file"));
  clerk.fill("vendor", "DESK").fill("po_number", "601");
  EXPECT_EQ(words(19), "PO for this vendor exists. PO must be a unique. Press ESC.");
  // Order 501 exists for ACME. For DESK it is free, as a number has to be unique within its
  // vendor.
  clerk.press(ESC).fill("po_number", "501").fill_date("date", "03-10-26").fill("client", "NONE");
  EXPECT_THAT(clerk.row(14), HasSubstr("*** Not in file ***"));

  clerk.fill("client", "BOLT");
  // Job 201 is on file for FERN, so it is not found under BOLT.
  for (const auto& [job, text] : {std::pair{"201", "*** Not in Job file ***"},
                                  {"104", "*** Job CLOSED ***"},
                                  {"105", "*** Job INACTIVE ***"}}) {
    clerk.fill("job", job);
    EXPECT_EQ(clerk.text_at({15, 38}, 32), text);
    EXPECT_EQ(clerk.field_in_hand(), "job");
  }
  clerk.fill("job", "103");
  EXPECT_EQ(clerk.row(19),
            "*** Warning this Job has been set for final billing!!!  Press any key.");
  clerk.press(SPACE);
  // Final billing is a warning and no refusal. Once a key is pressed the order is saved, without
  // F9.
  EXPECT_EQ(stored<PurchaseOrderRecord>().back().job_number, "0103");
}

TEST_F(ProductionOrderTest, FiveFieldsAreProtectedForTheChangeAlone) {
  find_order("ACME").press(F2);
  EXPECT_EQ(clerk.field_in_hand(), "date");
  clerk.press(ESC);
  // The Change is given up before the Add, and its protection must not stay behind.
  find_order("LENS").press(F2, ESC, F1);
  for (const char* name : {"vendor", "vendor_name", "po_number", "client", "job"}) {
    EXPECT_TRUE(clerk.field(name).can_be_entered()) << name;
  }
}

TEST_F(ProductionOrderTest, BrowsesOnlyProductionOrders) {
  find_order("ACME").press(F7);
  // The order of DESK lies between these two vendors but is not a production order, so it is
  // passed over.
  EXPECT_EQ(clerk.value("vendor"), "LENS");
}

TEST_F(ProductionOrderTest, ComparesBillingWithTheEstimateInCents) {
  save_order(clerk, "12", "0.30").press(F1);
  // In binary fractions 0.10 + 0.20 is not quite 0.30, and the list would warn of a difference
  // that nobody can see.
  for (const char* net : {"0.10", "0.20"}) clerk.fill("category", "510").fill("net", net).press(F9);
  EXPECT_EQ(clerk.text_at({8, 38}, 30), "difference     0.00");
  clerk.press(ESC, F9);
  EXPECT_EQ(clerk.field_in_hand(), "vendor");
}

TEST_F(ProductionOrderTest, TotalsFollowAChangeOfSourceAndADelete) {
  list_order("ACME").press(DOWN, F2).fill("source", "Q").fill("net", "250");
  clerk.fill("status", "B").press(F9);
  // The 200.00 record has become a quote of 250.00 and left the open total, which keeps the
  // 1,000.00 of the first line.
  EXPECT_EQ(clerk.row(4), ",    $1,000.00 open,");
  EXPECT_EQ(clerk.row(5), "     $250.00 Quote.");

  clerk.press(UP, F3).type("y");
  // With the open record deleted there is no open total to show, and the quote's line moves up
  // into its row.
  EXPECT_EQ(clerk.row(4), "     $250.00 Quote.");
  EXPECT_EQ(log_actions(), "FTD");
}

TEST_F(ProductionOrderTest, AnOrdersRecordIsOpenOrAppliedToAQuote) {
  save_order(clerk, "12", "50", "102").press(F1).fill("category", "120").fill("source", "V");
  EXPECT_EQ(clerk.field_in_hand(), "source");
  clerk.fill("source", "P").fill("net", "50").fill("status", "B");
  // B is right for a purchase in the invoice program. Here a record with source P has to be open.
  EXPECT_EQ(words(23), "Status must be 'O' (open) if source is 'P' (PO) ..press <Esc>...");
  clerk.press(ESC).fill("status", "O");
  EXPECT_EQ(clerk.row(23), "PR Cat 110 Production markup");

  clerk.press(F9, ESC, F2, F9);
  // O was typed, but the saved record is applied to the job's quote. An applied record is not
  // open, so the total above the list is gone.
  EXPECT_EQ(last_billing().billing_status, "A");
  EXPECT_THAT(clerk.row(4), IsEmpty());
}

TEST_F(ProductionOrderTest, AQuoteKeepsItsReportingCategoriesAndIsNotAppliedToItself) {
  save_order(clerk, "12", "50").press(F1).fill("category", "110").fill("source", "Q");
  clerk.fill("net", "50").fill("status", "B");
  // The clerk is led past both reporting categories, which an order's quote gets by itself. The
  // invoice program gives its quote 100 and 110 instead.
  EXPECT_EQ(clerk.field_in_hand(), "discount_percent");
  clerk.press(F9);
  EXPECT_EQ(last_reporting_categories(), "004/004");

  clerk.press(ESC, F2).fill("source", "P");
  // The source has changed but the old status stays until the clerk replaces it. With O the record
  // is saved as open, although it was itself the quote on this job.
  EXPECT_EQ(clerk.value("status"), "B");
  clerk.fill("status", "O").press(F9);
  EXPECT_EQ(last_reporting_categories(), "100/110");
}

TEST_F(ProductionOrderTest, AJobInFinalBillingIsPointedOutWhenShownAndWhenPassed) {
  // The first Space answers the warning given while the order is typed. F1 then brings the two
  // that the loop answers.
  save_order(clerk, "12", "50", "103").press(SPACE, F1);
  for (int warning = 0; warning < 2; ++warning) {
    EXPECT_THAT(clerk.row(19), HasSubstr("final billing!!!  Press any key."));
    clerk.press(SPACE);
  }
  // Drops the beeps of the warnings, so that the refused quote is heard alone.
  clerk.fill("category", "110").beeps();
  EXPECT_EQ(clerk.fill("source", "Q").beeps(), 2);
  EXPECT_THAT(clerk.row(19), HasSubstr("Press a key and change."));

  // Beside an order that is only looked at, the warning asks for no key.
  clerk.start<ProductionOrder>().press(F4).fill("po_number", "12").press(F9);
  EXPECT_EQ(clerk.row(19), "*** Warning this Job has been set for final billing!!!");
}

TEST_F(ProductionOrderTest, ASpeculativeJobTakesNeitherQuotesNorOpenRecords) {
  save_order(clerk, "12", "50", "106").press(F1).fill("category", "110").fill("source", "Q");
  EXPECT_EQ(words(23), "Can't have quotes on speculative jobs. Press ESC.");
  // The status is left as offered, so the refusal comes with F9 and puts the clerk in that field.
  clerk.press(ESC).fill("source", "P").fill("net", "50").press(F9);
  EXPECT_EQ(words(23), "Only Bill,Hold or Cancel status on speculative jobs.  Press <Esc>.");
  clerk.press(ESC);
  EXPECT_EQ(clerk.field_in_hand(), "status");
}

TEST_F(ProductionOrderTest, AQuoteAloneKeepsItsReasonForCancelUnderAnotherStatus) {
  for (Billing record : {quote("00012", "50.00"), billing("00012", "50.00")}) {
    record.cancel_reason = "CC";
    installation.put(record);
  }
  // Both records were put on file under order 12 before the order itself. Each gets a Change in
  // which nothing is typed.
  save_order(clerk, "12", "100").press(F2, F9).press(DOWN, F2, F9);
  ASSERT_EQ(log_actions(), "FTFT");
  const std::vector<Billing> records = stored<Billing>();
  // The last two are read by their place, so the test has to stop here if the count is wrong.
  ASSERT_EQ(records.size(), 6);
  // The quote keeps CC under status B. The purchase after it has lost the same reason, though
  // nobody touched it.
  EXPECT_EQ(concat(records[4].source, records[4].billing_status, records[4].cancel_reason), "QBCC");
  EXPECT_EQ(concat(records[5].source, records[5].billing_status, records[5].cancel_reason), "PO  ");
}

TEST_F(ProductionOrderTest, AKeptReasonForCancelIsCheckedOnlyWhereItCanBeTyped) {
  Billing kept = quote("00012", "50.00");
  kept.cancel_reason = "ZZ";
  installation.put(kept);
  save_order(clerk, "12", "50").press(F2, F9);
  // ZZ is no valid code, but the clerk can't reach the field under this status, so the Change goes
  // through.
  EXPECT_EQ(concat(log_actions(), last_billing().cancel_reason), "FTZZ");

  // A kept reason that is a code on file is still spelled out as the clerk passes it.
  installation.put(ShorthandCodeRecord{.code = "RC", .text = "Client withdrew"});
  Billing withdrawn = quote("00013", "50.00");
  withdrawn.cancel_reason = "RC";
  installation.put(withdrawn);
  save_order(clerk, "13", "50").press(F2).go_to("discount_percent");
  EXPECT_EQ(trim_right(clerk.row(23)), "Client withdrew");
  clerk.press(F9);
  EXPECT_EQ(last_billing().cancel_reason, "RC");

  // Where the status opens the reason, the clerk has to put it right.
  Billing purchase = billing("00007", "1.00");
  purchase.source = "V";
  purchase.billing_status = "B";
  purchase.cancel_reason = "ZZ";
  installation.put(purchase);
  // Status C opens the reason, and the ZZ that was kept so far is now refused until a valid code
  // is typed.
  save_invoice("A-1", "1", {"7"}).press(F2).fill("status", "C").press(F9);
  EXPECT_EQ(clerk.row(23), "Invalid code !");
  clerk.fill("cancel_reason", "CC").press(F9);
  EXPECT_EQ(concat(log_actions(), last_billing().cancel_reason), "FTFTFTCC");
}

TEST_F(ProductionOrderTest, WarnsOnceOfMovingARecordToAnotherCategory) {
  list_order("ACME").press(F2).fill("category", "120").fill("net_reporting", "200").press(F9);
  EXPECT_THAT(clerk.row(3), HasSubstr("WARNING: You have just changed the client code,job"));
  // Each line is blanked from column 13 on, over the right edge of the frame at column 71.
  const Colors message = clerk.state().terminal.colors(MESSAGE_COLORS);
  // The top and bottom of the frame, in rows 2 and 24, are left alone, so its two right corners
  // still stand.
  for (int row = 3; row <= 23; ++row) {
    EXPECT_EQ(clerk.text_at({row, 12}, 1), "║") << row;
    for (int column = 13; column <= 71; ++column) {
      EXPECT_EQ(clerk.screen().cell({row, column}).colors, message) << row << "," << column;
    }
    EXPECT_EQ(clerk.screen().cell({row, 71}).byte, ' ') << row;
  }
  EXPECT_EQ(clerk.text_at({2, 71}, 1) + clerk.text_at({24, 71}, 1), "╗╝");
  clerk.press(SPACE);
  EXPECT_THAT(clerk.row(23), HasSubstr("**Press <F9> to continue or <Esc> to terminate"));
  // Two screens have been shown by now, and nothing is written until the second is answered with
  // F9.
  EXPECT_EQ(log_actions(), "");

  clerk.press(F9);
  // The reporting category typed with the move is kept and not replaced by one that goes with
  // category 120.
  EXPECT_EQ(stored<Billing>().front().net_reporting_category, "200");
  // A second move in the same run is written at once, with no warning.
  clerk.press(F2).fill("category", "110").press(F9);
  EXPECT_EQ(log_actions(), "FTFT");

  clerk.settings.change_warning = false;
  // A new start would warn again, so the missing warning below is owed to the setting.
  clerk.start<ProductionOrder>();
  list_order("ACME").press(F2).fill("category", "120").press(F9);
  EXPECT_EQ(log_actions(), "FTFTFT");
}

TEST_F(ProductionOrderTest, AsksBeforeTheListingUnlessBillingIsNotInstalled) {
  clerk.handover.return_program = "TORMANCE";
  clerk.start<ProductionOrder>().press(ESC);
  EXPECT_THAT(clerk.row(25), HasSubstr("Purchase Order Activity List"));

  clerk.handover.time_billing_installed = false;
  clerk.start<ProductionOrder>();
  EXPECT_EQ(words(12), "Time & Prod. Billing is not installed.  Check manual.  Press <Esc>.");
  // With billing not installed there is no question about the listing, and any key goes straight
  // to the program named in the handover.
  clerk.press(SPACE);
  EXPECT_EQ(clerk.launcher.started, "TORMANCE");
}

}  // namespace
}  // namespace zemlo
