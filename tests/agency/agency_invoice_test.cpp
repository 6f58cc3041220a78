/*
 * Drives the agency invoice form through a clerk who presses keys, then compares the screen and
 * the stored records with exact texts. The fixture starts the program and opens Add before each
 * test, so a test that changes the settings or the handover starts the program again for the
 * change to count. Several tests follow the dates worked out from a vendor's terms, which look one
 * way until they are passed and are stored another way. Records are compared as fixed-width
 * images, so a shifted or unpadded value fails as surely as a wrong one.
 */
#include "tests/agency/agency_invoice_fixture.h"

namespace zemlo {
namespace {

TEST_F(AgencyInvoiceTest, ShowsItsFormAndAsksAboutTheListingOnlyWhenThatIsNext) {
  EXPECT_TRUE(form_is_sound(clerk));
  EXPECT_THAT(clerk.row(1), HasSubstr("Unposted Agency Invoice Record"));
  clerk.press(ESC, ESC);
  EXPECT_EQ(clerk.launcher.started, "QUENTARO");

  // F1 is not pressed after this start, so a single ESC reaches the question, where the Add opened
  // by the fixture took two to leave.
  clerk.handover.return_program = "WISTRAVO";
  clerk.start<AgencyInvoice>().press(ESC);
  EXPECT_THAT(clerk.row(25), HasSubstr("print the Vendor Invoice Activity List"));
  clerk.press(F9);
  EXPECT_EQ(clerk.launcher.started, "WISTRAVO");
}

TEST_F(AgencyInvoiceTest, SavesANewInvoiceWithTheVendorsDefaultsInTheUsersOwnFile) {
  clerk.settings.user_code = "NEW";
  clerk.start<AgencyInvoice>().press(F1);
  type_invoice("acme", "a-1");
  EXPECT_EQ(clerk.text_at({3, 21}, 20), "Acme Printing");
  EXPECT_EQ(clerk.text_at({4, 27}, 14), "New invoice");
  clerk.fill("reference", "Letterhead").press(F9);

  const auto invoices = installation.stored<UnpostedInvoiceRecord>("NEW");
  ASSERT_THAT(invoices, SizeIs(1));
  // The terms hold 031026, then 040926, which is 30 days on, and behind the 2.00 percent 032026,
  // which is 10 days on. The debit of 100.00 was never typed: it is the whole amount, put on the
  // vendor's account.
  EXPECT_EQ(
      image_of(invoices[0]),
      concat(fit("AACMEAcme Printing", 105),
             fit("A-1       P031026040926 2.00032026     100.00Y2000.005100.00     100.00", 293),
             fit("Letterhead", 56)));
  EXPECT_EQ(clerk.beeps(), 0);
  // Joined into one text, the four places equal an empty one only if the save has blanked each of
  // them.
  EXPECT_EQ(clerk.text_at({3, 21}, 20) + clerk.text_at({4, 27}, 14) + clerk.text_at({15, 43}, 38) +
                clerk.text_at({16, 43}, 38),
            "");
  EXPECT_THAT(clerk.row(19), HasSubstr("P.O. No."));
}

TEST_F(AgencyInvoiceTest, OnlyASeparateCheckNamesItsOwnPayee) {
  clerk.fill("vendor_code", "NONE");
  EXPECT_EQ(clerk.field_in_hand(), "vendor_code");
  EXPECT_EQ(clerk.text_at({3, 21}, 20), "*** Not in file ***");

  start_invoice("MISC", "7").fill("payee_name", "Corner Cafe").fill("address", "1 Main Street");
  // Passing the unchanged vendor and number once more must not put the vendor's own name over the
  // typed payee.
  clerk.press(CTRL_HOME).go_to("status");
  EXPECT_EQ(clerk.value("payee_name"), "Corner Cafe");

  clerk.press(CTRL_HOME);
  // With another vendor the typed payee goes: the name becomes that of DESK, the address is blank,
  // and the cursor skips both fields and lands on the status.
  start_invoice("DESK", "7");
  EXPECT_EQ(clerk.field_in_hand(), "status");
  EXPECT_EQ(clerk.value("payee_name"), "Deskmate Office Supply");
  EXPECT_EQ(clerk.value("address"), "");
}

// The worked-out date is shown with a blank before a single digit until the clerk passes it, and is
// stored as any date is, so that a search by its month or day finds it.
TEST_F(AgencyInvoiceTest, WorksOutItsDatesWithABlankBeforeASingleDigit) {
  // ACME pays in 30 days and allows its discount for 10, RENT is due in 5 and gives none.
  struct Case {
    const char* vendor;
    const char* invoice_date;
    const char* due_date;
    const char* discount_date;
    const char* passed;  // on the screen once the clerk has gone past both
    const char* stored;
  };
  // ACME comes up three times, and a number used twice for one vendor would be refused as a
  // duplicate.
  int number = 0;
  // The last case crosses month, year and century at once: 12-28-99 plus 5 days is January 2 of
  // 2000, whose year shows as a blank and a 0. Its missing discount date shows bare dashes and is
  // stored as six blanks.
  for (const Case& each :
       {Case{"ACME", "03-10-26", " 4- 9-26", " 3-20-26", "04-09-2603-20-26", "040926032026"},
        {"ACME", "10-05-26", "11- 4-26", "10-15-26", "11-04-2610-15-26", "110426101526"},
        {"ACME", "11-25-05", "12-25- 5", "12- 5- 5", "12-25-0512-05-05", "122505120505"},
        {"RENT", "12-28-99", " 1- 2- 0", "  -  -", "01-02-00  -  -", "010200      "}}) {
    SCOPED_TRACE(each.invoice_date);
    const std::string invoice_number = std::to_string(++number);
    start_invoice(each.vendor, invoice_number).fill_date("invoice_date", each.invoice_date);
    EXPECT_EQ(clerk.text_at({11, 16}, 8), each.due_date);
    clerk.go_to("discount_percent").press(ENTER);
    EXPECT_EQ(clerk.text_at({13, 16}, 8), each.discount_date);

    // The amount lies behind both dates, so filling it takes the cursor past them, and " 4- 9-26"
    // turns into "04-09-26".
    clerk.fill("amount", "5");
    EXPECT_EQ(clerk.text_at({11, 16}, 8) + clerk.text_at({13, 16}, 8), each.passed);
    clerk.press(F9);
    const InvoiceTerms terms = saved(each.vendor, invoice_number).terms;
    EXPECT_EQ(concat(image_of(terms.due_date), image_of(terms.discount_date)), each.stored);
  }
}

// The date order rules only what is typed and shown. 28-12-99 plus 5 days appears as " 2- 1- 0",
// day first, yet it is stored month first as 010200.
TEST_F(AgencyInvoiceTest, WorksOutItsDatesInTheDayFirstOrderAlike) {
  clerk.settings.date_order = DateOrder::DAY_FIRST;
  clerk.start<AgencyInvoice>().press(F1);
  start_invoice("RENT", "1").fill_date("invoice_date", "28-12-99");
  EXPECT_EQ(clerk.text_at({11, 16}, 8), " 2- 1- 0");
  clerk.fill("amount", "5").press(F9);
  EXPECT_EQ(image_of(saved("RENT", "1").terms.due_date), "010200");
}

// However the clerk leaves a worked-out date, and also when no discount then protects it.
TEST_F(AgencyInvoiceTest, AWorkedOutDateIsStoredAsEveryDateIs) {
  // Each way starts on the due date and has to end on the amount. F9 stops there too, as no amount
  // has been typed yet, and the last way closes the discount date with a percent of 0 while the
  // cursor is in front of it.
  const struct {
    const char* how;
    std::function<void()> pass;
  } cases[] = {
      {"taken unchanged by F9", [&] { clerk.press(F9); }},
      {"typed over in part", [&] { clerk.fill("due_date", "4").press(F9); }},
      {"passed with Enter", [&] { clerk.go_to("amount"); }},
      {"protected before it was passed",
       [&] { clerk.go_to("discount_date").press(UP).fill("discount_percent", "0"); }},
  };
  int number = 0;
  for (const auto& [how, pass] : cases) {
    const std::string invoice_number = std::to_string(++number);
    start_invoice("ACME", invoice_number).fill_date("invoice_date", "03-25-26");
    clerk.go_to("due_date");
    pass();
    // The text typed next goes to whatever field is in hand, so a wrong one ends the test here
    // instead of spoiling the record.
    ASSERT_EQ(clerk.field_in_hand(), "amount") << how;
    clerk.type("100").press(F9);
    // 03-25-26 plus 30 days is 04-24-26, and plus 10 days 04-04-26. Typing a 4 over the due date
    // changes its month to the same month and leaves the rest.
    const InvoiceTerms terms = saved("ACME", invoice_number).terms;
    EXPECT_EQ(concat(image_of(terms.due_date), image_of(terms.discount_date)), "042426040426")
        << how;
  }
}

// A search by month or day names it as a number, which is zero-filled like the stored dates.
TEST_F(AgencyInvoiceTest, ASearchByAWorkedOutMonthFindsTheInvoice) {
  type_invoice("ACME", "1").press(F9);
  clerk.press(ESC, F4).fill("due_date", "4").press(F9);
  EXPECT_EQ(clerk.value("invoice_number"), "1");
  EXPECT_EQ(clerk.text_at({11, 16}, 8), "04-09-26");
}

// Another program may have written a number with blanks before its digits. As it passes its field
// it reads as a typed one would, so it is found and it is stored that way.
TEST_F(AgencyInvoiceTest, ValuesWithBlanksBeforeTheirDigitsAreFoundAndStoredZeroFilled) {
  // The account is filed with a zero in front, while the vendor record below names it with a blank
  // there. A lookup by the vendor's text as it stands would miss it.
  installation.put(
      GlAccountRecord{.number = "0200.00", .name = "Short-term payables", .memo_flag = "N"});
  VendorRecord rent = installation.find<VendorRecord>("RENT");
  rent.payables_account = " 200.00";
  installation.put(rent);
  PostedInvoiceRecord posted = installation.find<PostedInvoiceRecord>("DESK", "D-310");
  // Month and day each have a blank where a typed date has a zero, so " 3 126" must come out as
  // 030126.
  posted.terms.invoice_date = record_from<Date>(" 3 126");
  posted.terms.due_date = record_from<Date>(" 4 126");
  posted.orders.numbers.front() = "  601";
  installation.put(posted);

  type_invoice("RENT", "1").press(F9);
  EXPECT_EQ(saved("RENT", "1").credit_account, "0200.00");

  start_invoice("DESK", "D-310").fill("amount", "60").go_to("po_number").press(ENTER);
  EXPECT_EQ(clerk.row(21), "    PO NO. 00601  Estimated PO  amount       240.00");
  clerk.press(F9);
  const UnpostedInvoiceRecord copy = saved("DESK", "D-310");
  EXPECT_EQ(concat(image_of(copy.terms.invoice_date), image_of(copy.terms.due_date),
                   copy.orders.numbers.front()),
            "03012604012600601");
}

TEST_F(AgencyInvoiceTest, TheTermsFillOnlyBlankDatesOfANewInvoice) {
  start_invoice("DESK", "1").fill_date("invoice_date", "03-10-26");
  // CTRL_HOME goes back so that the invoice date is passed a second time. By then the due date is
  // no longer blank, and the typed 05-01-26 has to outlast the new count.
  clerk.fill_date("due_date", "05-01-26").press(CTRL_HOME).fill_date("invoice_date", "03-11-26");
  EXPECT_EQ(clerk.text_at({11, 16}, 8), "05-01-26");

  // This vendor has no discount days.
  clerk.fill("discount_percent", "1");
  EXPECT_EQ(clerk.field_in_hand(), "discount_date");
  EXPECT_EQ(clerk.value("discount_date"), "");

  clerk.press(ESC, F1);
  start_invoice("ACME", "2").fill_date("invoice_date", "03-10-26").fill("discount_percent", "0");
  EXPECT_EQ(clerk.field_in_hand(), "amount");
  clerk.fill("amount", "5").press(F9);
  // On a new invoice ACME's 10 days would fill this date. Here a saved invoice is being changed,
  // so the percent opens the field but leaves it blank.
  change_invoice("2").fill("discount_percent", "2");
  EXPECT_EQ(clerk.field_in_hand(), "discount_date");
  EXPECT_EQ(clerk.value("discount_date"), "");
}

TEST_F(AgencyInvoiceTest, WithoutADiscountOnlyARefusedDiscountDateIsDropped) {
  // The date of 03-20-26 was accepted before the percent became 0, so it stays in the record
  // although the field is closed.
  type_invoice("ACME", "1").press(CTRL_HOME).fill("discount_percent", "0").press(F9);
  EXPECT_EQ(image_of(saved("ACME", "1").terms.discount_date), "032026");

  // There is no month 13, so the date is refused and UP leaves it standing. It must not reach the
  // file once the percent of 0 closes its field.
  type_invoice("ACME", "2").press(CTRL_HOME).fill("discount_date", "13").press(UP);
  clerk.fill("discount_percent", "0").press(F9);
  EXPECT_EQ(image_of(saved("ACME", "2").terms.discount_date), fit("", 6));
}

// F9 opens the closed discount date whether or not the record is written: the first one below is
// refused as a duplicate, the second is a change that goes through.
TEST_F(AgencyInvoiceTest, AnInvoiceOnItsWayToTheFileOpensItsDiscountDate) {
  type_invoice("ACME", "1").press(F9);
  type_invoice("ACME", "1").press(CTRL_HOME).fill("discount_percent", "0");
  EXPECT_FALSE(clerk.field("discount_date").can_be_entered());
  clerk.press(F9);
  EXPECT_THAT(clerk.row(25), HasSubstr("Record already exists."));
  EXPECT_TRUE(clerk.field("discount_date").can_be_entered());

  clerk.press(ESC);
  change_invoice("1").fill("discount_percent", "0");
  EXPECT_FALSE(clerk.field("discount_date").can_be_entered());
  clerk.press(F9);
  EXPECT_TRUE(clerk.field("discount_date").can_be_entered());
  EXPECT_EQ(concat(saved("ACME", "1").terms.discount_percent,
                   image_of(saved("ACME", "1").terms.discount_date)),
            " 0.00032026");
}

TEST_F(AgencyInvoiceTest, ShowsTheEstimateOfAnAgencyOrderAndWarnsOfAnyOther) {
  type_invoice("DESK", "1").fill("po_number", "601");
  EXPECT_EQ(clerk.row(21), "    PO NO. 00601  Estimated PO  amount       240.00");
  clerk.fill("complete", "n").fill("po_number", "9");
  EXPECT_EQ(clerk.row(21), "     No PO record for this Vendor.");
  EXPECT_EQ(clerk.beeps(), 1);
  clerk.press(F9);
  // The numbers take five places each in a block of 50, and the letters follow in the same order:
  // the N typed for 00601 and a Y for 00009, where nothing was answered.
  EXPECT_EQ(image_of(saved("DESK", "1").orders), fit("0060100009", 50) + fit("NY", 10));

  // ACME does have an order 501, but of kind P, as AgencyOrderTest shows, so it is no agency order
  // and brings the same warning as a missing one.
  type_invoice("ACME", "1").fill("po_number", "501");
  EXPECT_THAT(clerk.row(21), HasSubstr("No PO record"));
}

TEST_F(AgencyInvoiceTest, BrowsingSkipsOtherKindsAndKeepsTheOrderNumbersInSight) {
  type_invoice("DESK", "1").fill("po_number", "601").press(F9);
  UnpostedInvoiceRecord other = saved("DESK", "1");
  other.kind_letter = KIND_MEDIA;
  // ACME comes before DESK, so in vendor order this record would be met first if its kind were not
  // looked at.
  other.vendor_code = "ACME";
  installation.put(other);

  clerk.press(ESC, F4, F9);
  EXPECT_EQ(clerk.value("vendor_code"), "DESK");
  EXPECT_EQ(clerk.row(19), "P.O. No.   00601");
}

TEST_F(AgencyInvoiceTest, ADuplicateWritesNothingAndKeepsWhatWasTyped) {
  type_invoice("DESK", "D-9").press(F9);
  start_invoice("DESK", "D-9").fill("status", "H").fill_date("invoice_date", "03-10-26");
  clerk.fill("amount", "20").fill("debit_account", "6100").press(F9);
  EXPECT_THAT(clerk.row(25), HasSubstr("Record already exists."));

  clerk.press(ESC).go_to("po_number");
  EXPECT_EQ(clerk.value("status"), "H");
  EXPECT_EQ(clerk.value("debit_account"), "6100.00");
  EXPECT_EQ(clerk.value("amount"), "20.00");
  // The second attempt typed 20, so 100 shows that the first invoice was not overwritten.
  EXPECT_EQ(saved("DESK", "D-9").amount.number(), 100);
}

TEST_F(AgencyInvoiceTest, ListsVendorsAndAccounts) {
  clerk.press(F2);
  EXPECT_THAT(clerk.screen_text(), HasSubstr("Quayside Properties"));
  clerk.press(ESC);
  type_invoice("DESK", "1");
  for (const char* field : {"credit_account", "debit_account"}) {
    clerk.go_to(field).press(F2);
    EXPECT_THAT(clerk.screen_text(), HasSubstr("Media costs")) << field;
    clerk.press(ESC);
  }
  clerk.go_to("debit_amount").press(F2);
  EXPECT_THAT(clerk.screen_text(), Not(HasSubstr("Media costs")));
}

TEST_F(AgencyInvoiceTest, AnErrorFirstShowsHowFarTheProgramHadCome) {
  clerk.fill("vendor_code", "DESK");
  // The fault is set once the vendor has been accepted, so the lookup that follows the invoice
  // number is what runs into it.
  clerk.records.fail("APMASTER", OP_GET_EQUAL, STATUS_FAILED);
  clerk.fill("invoice_number", "1").press(ESC);
  EXPECT_EQ(clerk.row(25), "open I = 6 C = 16  R = 4  L=  10");
  clerk.press(ENTER, ESC);
  EXPECT_EQ(clerk.launcher.started, "QUENTARO");
}

}  // namespace
}  // namespace zemlo
