/*
 * Checks the invoice program from the entry of an invoice to the billing records listed under it.
 * An invoice can take over the records of its purchase orders, add to a posted invoice or be
 * renumbered, and the records that follow have to agree with it. Billing also writes back to the
 * invoice a summary of the client and job it is billed to. The tests read the screen for what the
 * clerk is told and the files for what was stored.
 */
#include "records/accounting_constants.h"
#include "tests/production/production_test.h"

namespace zemlo {
namespace {

class ProductionInvoiceTest : public ProductionTest {
 protected:
  void SetUp() override { clerk.start<ProductionInvoice>(); }

  UnpostedInvoiceRecord invoice() { return stored<UnpostedInvoiceRecord>().back(); }
  static std::string summary(const UnpostedInvoiceRecord& of) {
    return concat(of.client_code, "-", of.job_number());
  }
  // Starts the program afresh, so it works wherever the clerk was, and finds the invoice by vendor
  // and number. It returns with the Change open and nothing typed yet.
  Clerk& change_invoice(const char* number) {
    clerk.start<ProductionInvoice>().press(F4).fill("vendor_code", "ACME");
    return clerk.fill("invoice_number", number).press(F9, F2);
  }
};

TEST_F(ProductionInvoiceTest, TakesOverTheBillingOfItsPurchaseOrder) {
  EXPECT_TRUE(form_is_sound(clerk));
  save_order(clerk, "77", "400").press(F1).fill("category", "110").fill("net", "400").press(F9);
  // Copied before the invoice program rewrites the record, to be compared with the log below.
  const Billing ordered = last_billing();

  save_invoice("A-1", "410", {"77"});
  EXPECT_THAT(clerk.row(1), HasSubstr("List of Production Billing Records"));
  EXPECT_THAT(clerk.row(9), HasSubstr("BOLT-0101 110 PO     00077 03-10-26      400.00  Open"));
  // The order's open 400.00 already counts against the 410 of the invoice.
  EXPECT_EQ(clerk.row(6), "      $10.00 difference.");

  // Enter opens the listed record for a Change. P belongs to an order's record, and the invoice
  // program refuses it.
  clerk.press(ENTER).fill("source", "P");
  EXPECT_EQ(clerk.field_in_hand(), "source");
  clerk.fill("source", "V").fill("net", "410").press(F9);
  // Billing the record also replaces the order's date, 03-10-26, with that of the invoice.
  EXPECT_THAT(clerk.row(9), HasSubstr("BOLT-0101 110 Invoic 00077 03-12-26      410.00  Bill"));
  EXPECT_EQ(clerk.row(4), "      $410.00 on invoice");
  EXPECT_EQ(clerk.row(5), ",      $410.00 Billing,");
  // The amounts agree now, so F9 leaves the list without a warning, ready for another invoice.
  clerk.press(F9);
  EXPECT_EQ(clerk.field_in_hand(), "vendor_code");

  const Billing billed = last_billing();
  EXPECT_EQ(billed.invoice_number, "A-1");
  // 17.65 percent of 410 is 72.365, rounded up to 72.37.
  EXPECT_EQ(billed.markup_amount, "    72.37");
  EXPECT_EQ(billed.serial_number, ordered.serial_number);
  EXPECT_EQ(concat(invoice().kind_letter, invoice().status, summary(invoice())), "PHBOLT-0101");
  const auto log = stored<ProductionBillingLogRecord>();
  ASSERT_EQ(log_actions(), "AFT");
  // The order program logged the A. The invoice program's Change logs the record twice, as it was
  // under F and as it became under T.
  EXPECT_EQ(image_of(log[0].billing), image_of(ordered));
  EXPECT_EQ(image_of(log[1].billing), image_of(ordered));
  EXPECT_EQ(image_of(log[2].billing), image_of(billed));
}

TEST_F(ProductionInvoiceTest, EachPoNumberOpensTheNext) {
  clerk.press(F1);
  enter_invoice("A-1", "10");
  // The numbers are counted from one. The second stays closed until the first has been typed.
  EXPECT_FALSE(clerk.field("po_number", 2).can_be_entered());
  clerk.fill("po_number", "501");
  EXPECT_EQ(clerk.row(21), "    PO NO. 00501  03-08-26  Job BOLT-0101      $1,200.00");
  EXPECT_EQ(clerk.value("complete"), "Y");
  clerk.press(ENTER).fill("po_number", "9");
  // An order that is not on file gets a remark but is accepted, and it is found again on the
  // stored invoice below.
  EXPECT_EQ(words(21), "No PO record for this Vendor.");
  clerk.press(F9);

  change_invoice("A-1");
  EXPECT_EQ(clerk.value("po_number", 2), "00009");
  EXPECT_TRUE(clerk.field("po_number", 2).can_be_entered());
  EXPECT_FALSE(clerk.field("po_number", 3).can_be_entered());
}

TEST_F(ProductionInvoiceTest, UnbalancedDebitsAreNotSaved) {
  clerk.press(F1);
  enter_invoice("A-1", "100").go_to("debit_account");
  EXPECT_THAT(clerk.row(16), HasSubstr("5100.00 = Production costs"));
  // One cent short of the 100 is enough to stop the save.
  clerk.fill("debit_amount", "99.99").press(F9);
  EXPECT_THAT(clerk.row(16), HasSubstr("DEBITS DON'T EQUAL CREDITS"));
  EXPECT_THAT(stored<UnpostedInvoiceRecord>(), IsEmpty());
}

TEST_F(ProductionInvoiceTest, TellsOfPaidInvoicesAndOfThoseOfAnotherKind) {
  clerk.press(F1).fill("vendor_code", "ACME").fill("invoice_number", "A-6800");
  EXPECT_THAT(clerk.row(18),
              HasSubstr("WARNING : This invoice was paid 02/03/26 on check 0001041"));
  EXPECT_EQ(words(19), "Press <Esc.> to continue...");
  // This number belongs to an invoice of another kind. That is a refusal and not a warning, so the
  // clerk stays at the number.
  clerk.press(ESC, CTRL_HOME).fill("vendor_code", "DESK").fill("invoice_number", "D-310");
  EXPECT_EQ(words(18), "*** A/P Master is Agency. Cannot update it.");
  EXPECT_EQ(clerk.field_in_hand(), "invoice_number");
}

TEST_F(ProductionInvoiceTest, CopiesAPostedInvoiceEachTimeAndBillsBothAmounts) {
  auto posted = installation.find<PostedInvoiceRecord>("ACME", "A-7001");
  // The last place in the list of orders is filled to show that the copy takes in the whole list.
  posted.orders.numbers.back() = "00044";
  installation.put(posted);
  // The first copy is given up with Esc. Typing the same number again has to copy the invoice once
  // more.
  clerk.press(F1).fill("vendor_code", "ACME").fill("invoice_number", "A-7001").press(ESC);
  clerk.press(F1).fill("vendor_code", "ACME").fill("invoice_number", "A-7001");
  clerk.fill("amount", "25").press(F9);

  EXPECT_EQ(invoice().credit_account, "2000.00");
  EXPECT_EQ(invoice().orders.numbers.back(), "00044");
  // The 25 typed here is added to the 500.00 that was posted before.
  EXPECT_EQ(clerk.row(4), "      $525.00 on invoice");
  clerk.press(F9);
  EXPECT_EQ(words(23), "Warning: Billing does not equal invoice amount. Press <Esc.>");

  // A Change goes by its own look at the master, not by the last Add's.
  clerk.press(ESC);
  enter_invoice("A-1", "10").press(F9, ESC, ESC, ESC);
  // The Add just before was of an invoice that had never been posted. The 500.00 therefore has to
  // be looked up again for this Change.
  clerk.press(F4).fill("invoice_number", "A-7001").press(F9, F2, F9);
  EXPECT_EQ(clerk.row(4), "      $525.00 on invoice");
}

// Another program may have written the posted invoice's date and order with blanks before their
// digits. The copy is stored as a typed invoice would be, and so are the billing records after it.
TEST_F(ProductionInvoiceTest, ACopyIsStoredAsATypedInvoiceWouldBe) {
  auto posted = installation.find<PostedInvoiceRecord>("ACME", "A-7001");
  // Month 3, day 1 and year 26, with blanks in place of the leading zeros. The stored copy has
  // 030126.
  posted.terms.invoice_date = record_from<Date>(" 3 126");
  posted.orders.numbers.front() = "  501";
  installation.put(posted);
  clerk.press(F1).fill("vendor_code", "ACME").fill("invoice_number", "A-7001");
  clerk.fill("amount", "25").press(F9);
  EXPECT_EQ(concat(image_of(invoice().terms.invoice_date), invoice().orders.numbers.front()),
            "03012600501");

  clerk.press(F2).fill("source", "V").press(F9);
  // The first record on file is the one of order 501, which the list found although the posted
  // invoice had the number with blanks.
  const Billing billed = stored<Billing>().front();
  // The billing record holds the same date with the year first, 260301.
  EXPECT_EQ(concat(billed.po_number, billed.invoice_number, image_of(billed.date)),
            "00501A-7001    260301");
}

TEST_F(ProductionInvoiceTest, BillsTheRenumberedInvoiceAndThenShowsItsNeighbor) {
  save_invoice("A-1", "10");
  save_invoice("A-2", "20");
  change_invoice("A-1").fill("invoice_number", "A-3").press(F9, F1);
  name_job("FERN", "201").fill("net", "10").press(F9, ESC, ESC);

  // The new record carries the new number, and the summary goes to A-3 while the neighbor A-2
  // keeps its empty one.
  EXPECT_EQ(last_billing().invoice_number, "A-3");
  EXPECT_EQ(summary(installation.find<UnpostedInvoiceRecord>("ACME", "A-3")), "FERN-0201");
  EXPECT_EQ(summary(installation.find<UnpostedInvoiceRecord>("ACME", "A-2")), "    -    ");

  // A search with nothing typed starts at A-2, now the lowest number. Once it has become A-4, the
  // form shows A-3, which follows the place it left.
  clerk.start<ProductionInvoice>().press(F4, F9, F2).fill("invoice_number", "A-4").press(F9);
  clerk.press(ESC, ESC);
  EXPECT_EQ(clerk.value("invoice_number"), "A-3");
}

TEST_F(ProductionInvoiceTest, ARenumberedInvoiceStillListsTheRecordsBilledUnderItsOldNumber) {
  save_invoice("A-1", "15").press(F1);
  name_job("BOLT", "101").fill("net", "10").press(F9, ESC, ESC, ESC);
  change_invoice("A-1").fill("invoice_number", "A-3").press(F9);
  EXPECT_THAT(clerk.row(9), HasSubstr("BOLT-0101 110 Invoic"));
  // The 10.00 billed under A-1 still counts for the invoice now called A-3, which leaves 5.00 of
  // its 15.
  EXPECT_EQ(clerk.row(6), "       $5.00 difference.");

  // The new number is for the records billed from now on; the old ones keep theirs.
  clerk.press(F1);
  name_job("FERN", "201").fill("net", "5").press(F9, ESC);
  EXPECT_EQ(clerk.row(6), "       $0.00 difference.");
  std::string numbers;
  for (const Billing& record : stored<Billing>()) numbers += record.invoice_number.view();
  EXPECT_THAT(numbers, testing::EndsWith("A-1       A-3       "));
}

TEST_F(ProductionInvoiceTest, ARefusedWriteLeavesTheScreenAsTyped) {
  // Collects the remarks beside the fields. A program that cleared or redrew them before the write
  // was refused would be caught here.
  const auto beside_the_form = [&] {
    return concat(clerk.text_at({3, 21}, 20), clerk.text_at({4, 27}, 14), clerk.row(16));
  };
  save_invoice("A-1", "10").press(ESC, ESC);
  // The same vendor and number again, which is noticed when the record is written and not while it
  // is typed.
  enter_invoice("A-1", "10").go_to("po_number");
  const std::string typed = beside_the_form();
  EXPECT_THAT(typed, HasSubstr("New invoice"));
  clerk.press(F9);
  EXPECT_THAT(clerk.row(25), HasSubstr("Duplicates not allowed"));
  clerk.press(ESC);
  EXPECT_EQ(beside_the_form(), typed);

  change_invoice("A-1").go_to("po_number");
  const std::string changed = beside_the_form();
  // Changes the invoice after the form has read it, so the F9 below meets a conflict.
  installation.change_each<UnpostedInvoiceRecord>([](auto& record) {
    record.reference = "Elsewhere";
    return true;
  });
  clerk.press(F9);
  EXPECT_THAT(clerk.row(25), HasSubstr("Another workstation changed this record"));
  EXPECT_EQ(beside_the_form(), changed);
}

TEST_F(ProductionInvoiceTest, SummarizesTheJobsItIsBilledTo) {
  save_invoice("A-1", "3");
  change_invoice("A-1").press(F9, F1);
  // A second job of the same client turns the job into 0000, and a second client turns the client
  // into many.
  const std::array<std::array<const char*, 3>, 3> steps{
      {{"BOLT", "101", "BOLT-0101"}, {"BOLT", "106", "BOLT-0000"}, {"FERN", "201", "many-0000"}}};
  for (const auto& [client, job, expected] : steps) {
    name_job(client, job).fill("net", "1").press(F9);
    EXPECT_EQ(summary(invoice()), expected);
  }
  // Those rewrites are no conflict for the next Change of the invoice that is still shown.
  clerk.press(ESC, ESC, F2).fill("reference", "Proofs").press(F9);
  EXPECT_EQ(invoice().reference, "Proofs");
  // The Change has not put back the summary that the invoice had before it was billed.
  EXPECT_EQ(summary(invoice()), "many-0000");
}

TEST_F(ProductionInvoiceTest, ACorrectedPoNumberLeavesNoTraceInTheSummary) {
  // Order 77 is for job 0106 and order 501 for job 0101, so a summary that took in both would read
  // BOLT-0000.
  save_order(clerk, "77", "1", "106");
  clerk.start<ProductionInvoice>().press(F1);
  enter_invoice("A-1", "10").fill("po_number", "77").press(UP).fill("po_number", "501").press(F9);
  EXPECT_EQ(summary(invoice()), "BOLT-0101");
  // Here both orders stay on the invoice, and the summary does become BOLT-0000.
  save_invoice("A-2", "10", {"77", "501"});
  EXPECT_EQ(summary(invoice()), "BOLT-0000");
}

TEST_F(ProductionInvoiceTest, OffersTheInvoicesPeriodAndOnlyItsPoNumbers) {
  clerk.press(F1);
  enter_invoice("A-1", "10").fill("current_period", "N").fill("po_number", "9").press(F9, F1);
  // The invoice is not for the current period, 03-26, so its billing is offered the next one.
  EXPECT_EQ(clerk.text_at({11, 27}, 5), "04-26");
  name_job("BOLT", "101").fill("po_number", "501");
  EXPECT_EQ(words(23), "PO number must be on the Invoice record. Press <Esc.>");
  clerk.press(ESC).fill("po_number", "9").fill("net", "10").press(F9, ESC, ESC);

  // The number has left the invoice, so the record must lose it too.
  change_invoice("A-1").fill("po_number", "").press(F2, F9, ESC).fill("po_number", "").press(F9);
  // The blanks are the emptied order number. One F and one T show that the refused F9 wrote
  // nothing.
  EXPECT_EQ(concat(last_billing().po_number, log_actions()), "     AFT");
}

TEST_F(ProductionInvoiceTest, DoesNotStartWithoutWhatItNeeds) {
  installation.remove<ProductionBillingControlRecord>("1");
  EXPECT_THAT(clerk.start<ProductionInvoice>().screen_text(),
              testing::AllOf(HasSubstr("Error 244"), HasSubstr("PBCONTRL")));
  // The control record is still missing, but the message now names this file, so it is looked for
  // first.
  installation.remove<AccountingConstantsRecord>("1");
  EXPECT_THAT(clerk.start<ProductionInvoice>().screen_text(),
              testing::AllOf(HasSubstr("Error 244"), HasSubstr("APACCTCN")));

  clerk.handover.time_billing_installed = false;
  // Both records are still missing. The program stops at the setting before it looks for either,
  // and Esc hands over to another program.
  clerk.start<ProductionInvoice>();
  EXPECT_THAT(clerk.row(25), HasSubstr("Time & Prod. Billing not installed."));
  EXPECT_EQ(clerk.press(ESC).launcher.started, "QUENTARO");
}

}  // namespace
}  // namespace zemlo
