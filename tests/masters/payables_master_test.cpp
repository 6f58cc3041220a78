/*
 * Exercises the form that works directly on posted invoices. The program opens with a warning
 * page, which SetUp passes with ENTER; a test that starts it again has to do the same before using
 * the form. From there F1 begins a new invoice, F4 finds one, F2 opens the one shown for changes
 * and F9 files it or runs the search. The tests compare the stored record with what was typed, and
 * watch which fields the vendor and the payables type open or close.
 */
#include "programs/masters/payables_master.h"

#include "tests/support/program_test.h"

namespace zemlo {
namespace {

class PayablesMasterTest : public ProgramTest {
 protected:
  void SetUp() override { clerk.start<PayablesMaster>().press(ENTER); }

  // Leaves a new invoice with its vendor, number and two dates typed but nothing filed. The number
  // is typed in small letters on purpose: it is stored as X-1.
  Clerk& begin_invoice(std::string_view vendor) {
    clerk.press(F1).fill("vendor_code", vendor).fill("invoice_number", "x-1");
    return clerk.fill_date("invoice_date", "03-01-26").fill_date("due_date", "03-31-26");
  }
  // Shows the invoice without opening it for changes; callers press F2 before they fill a field.
  Clerk& find(std::string_view invoice_number) {
    return clerk.press(F4).fill("invoice_number", invoice_number).press(F9);
  }
};

TEST_F(PayablesMasterTest, OpensNoFileBeforeTheWarningIsPassed) {
  EXPECT_TRUE(form_is_sound(clerk));
  bool opened = false;
  // The hook sees each file call before it is carried out, and returning nothing lets the call go
  // ahead. It is set before the program is started again, because SetUp has already opened the
  // files once.
  clerk.records.interfere = [&](const FileCallBlock& call) {
    opened = opened || call.operation == OP_OPEN;
    return std::nullopt;
  };
  clerk.handover.return_program = "CALLER";
  clerk.start<PayablesMaster>().press(SPACE);
  EXPECT_THAT(clerk.row(4), HasSubstr("*** WARNING ***"));
  EXPECT_EQ(clerk.row(18), "selecting options 1, 2 or 3 from the Vendor Invoice Menu.");
  EXPECT_EQ(clerk.beeps(), 1);

  // ESC on the warning page returns to the caller, and by then no open has been asked for.
  clerk.press(ESC);
  EXPECT_FALSE(opened);
  EXPECT_EQ(clerk.launcher.started, "CALLER");
}

TEST_F(PayablesMasterTest, GoesToTheMenuAfterAnError) {
  clerk.handover.return_program = "CALLER";
  // The open fails once ENTER has passed the warning. After such an error the caller named in the
  // handover is passed over in favor of QUENTARO.
  clerk.records.fail("CLIENT", OP_OPEN, STATUS_FAILED);
  clerk.start<PayablesMaster>().press(ENTER, ESC);
  EXPECT_EQ(clerk.launcher.started, "QUENTARO");
}

TEST_F(PayablesMasterTest, AddsAnInvoice) {
  begin_invoice("gazt").fill("discount_percent", "2").fill_date("discount_date", "03-11-26");
  clerk.fill("payables_type", "m").fill("client", "bolt").fill("contract_number", "gz-1");
  clerk.fill("credit_account", "2000").fill("amount", "900").fill("balance", "400.5");
  EXPECT_EQ(clerk.text_at({3, 33}, 25), "Harbor Gazette");
  EXPECT_EQ(clerk.text_at({16, 33}, 32), "Bolt Bicycles");
  EXPECT_EQ(clerk.text_at({18, 36}, 30), "Accounts payable");

  // A blank order number has no flag to enter.
  clerk.fill("po_number", "501").fill("po_number", "");
  EXPECT_EQ(clerk.field_in_hand(), "po_number");
  clerk.fill("po_number", "7").fill("complete", "n").press(F9);

  // The order numbers keep their places and are filled with zeros to five digits: 501, the blank
  // one and 7 give 00501, five blanks and 00007. Their flags follow the same places, Y for the
  // first, a blank, and the N that was typed.
  EXPECT_EQ(image_of(installation.find<PostedInvoiceRecord>("GAZT", "X-1")),
            concat("GAZT", fit("Harbor Gazette", 100), fit("X-1", 28),
                   "030126033126 2.00031126MPBOLT     900.00     400.502000.000315261042",
                   fit("00501     00007", 50), fit("Y N", 10), fit("GZ-1", 18), fit("Y", 13)));
  // Filing clears the form for the next invoice, so the vendor's name is gone.
  EXPECT_EQ(clerk.text_at({3, 33}, 25), "");
}

// Another program may have written the dates with a blank before a single digit.
TEST_F(PayablesMasterTest, AChangeStoresEachDateAsATypedOneWouldBe) {
  PostedInvoiceRecord posted = installation.find<PostedInvoiceRecord>("DESK", "D-310");
  posted.terms.invoice_date = record_from<Date>(" 3 126");
  posted.terms.due_date = record_from<Date>(" 4 126");
  installation.put(posted);
  // No field is typed between F2 and F9, so the zeros come from the filing itself: " 3 126" is
  // stored as 030126.
  find("D-310").press(F2, F9);
  const InvoiceTerms terms = installation.find<PostedInvoiceRecord>("DESK", "D-310").terms;
  EXPECT_EQ(concat(image_of(terms.invoice_date), image_of(terms.due_date)), "030126040126");
}

TEST_F(PayablesMasterTest, ListsCodesAndRefusesThoseNotOnFile) {
  // For each field: where its name is displayed, a code that is on file, and a text that its F2
  // list must contain.
  const struct {
    const char* field;
    Position name_at;
    const char* code;
    const char* listed;
  } codes[] = {{"vendor_code", {3, 33}, "ACME", "Valley Wave Radio"},
               {"client", {16, 33}, "FERN", "Bolt Bicycles"},
               {"credit_account", {18, 36}, "2000", "Quotes billed in advance"}};
  find("A-7001").press(F2);
  for (const auto& each : codes) {
    clerk.go_to(each.field).press(F2);
    EXPECT_THAT(clerk.screen_text(), HasSubstr(each.listed));
    clerk.press(ESC).fill(each.field, "77").press(F9);
    EXPECT_EQ(clerk.field_in_hand(), each.field);
    EXPECT_EQ(clerk.text_at(each.name_at, 25), "*** Not in file ***");
    // One beep comes from leaving the field with 77 and one from F9, which does not get past it
    // either.
    EXPECT_EQ(clerk.beeps(), 2);
    // A valid code has to go back in, or the clerk could not move on to the next field.
    clerk.fill(each.field, each.code);
  }
}

TEST_F(PayablesMasterTest, OnlyASeparateCheckVendorHasAPayeeOfItsOwn) {
  find("M-1").press(F2, ENTER);
  EXPECT_EQ(clerk.field_in_hand(), "payee_name");
  EXPECT_EQ(clerk.value("payee_name"), "Brightpane Cleaners");
  EXPECT_EQ(clerk.value("address"), "5 Orchard Row");

  // With an ordinary vendor the payee's name and address are skipped, and the invoice number comes
  // next.
  clerk.press(UP).fill("vendor_code", "DESK");
  EXPECT_EQ(clerk.field_in_hand(), "invoice_number");
  EXPECT_EQ(clerk.text_at({4, 27}, 25), "Deskmate Office Supply");
  clerk.press(F9);
  // The whole payee block is compared: the vendor's name has replaced the old one and the address
  // 5 Orchard Row is gone.
  EXPECT_EQ(trim_right(image_of(installation.find<PostedInvoiceRecord>("DESK", "M-1").payee)),
            "Deskmate Office Supply");

  clerk.press(F1).fill("vendor_code", "MISC");
  EXPECT_EQ(clerk.field_in_hand(), "payee_name");
  EXPECT_EQ(clerk.value("payee_name"), "Miscellaneous vendors");
}

TEST_F(PayablesMasterTest, AnAgencyInvoiceHasNoClient) {
  find("A-7001");
  EXPECT_EQ(clerk.text_at({16, 33}, 32), "Fernhill Garden Centers");
  // The client is closed for type A, so the field after the status is the contract number and the
  // client's line is blank.
  clerk.press(F2).fill("payables_type", "A").fill("status", "H");
  EXPECT_EQ(clerk.field_in_hand(), "contract_number");
  EXPECT_EQ(clerk.text_at({16, 27}, 40), "");

  // Going back to type P opens the client again, still blank, and F9 stops there because that type
  // needs one.
  clerk.press(UP, UP).fill("payables_type", "P").press(F9);
  EXPECT_EQ(clerk.field_in_hand(), "client");
}

TEST_F(PayablesMasterTest, ASearchCanNameWhatTheLastInvoiceProtected) {
  // D-310 leaves the payee and the client closed. The search that follows has to open both again
  // to be usable.
  find("D-310").press(F2, F9, ESC);
  clerk.press(F4).fill("payee_name", "Acme").fill("client", "FERN").press(F9);
  EXPECT_EQ(clerk.value("invoice_number"), "A-7001");
}

TEST_F(PayablesMasterTest, ADiscountNeedsItsMonth) {
  // A percentage without a date stops F9 at the discount date. With the percentage cleared, F9
  // gets as far as the payables type, the next field that is still missing.
  begin_invoice("ACME").fill("discount_percent", "2").press(F9);
  EXPECT_EQ(clerk.field_in_hand(), "discount_date");
  clerk.press(UP).fill("discount_percent", "").press(F9);
  EXPECT_EQ(clerk.field_in_hand(), "payables_type");
}

TEST_F(PayablesMasterTest, TakesAnyAccountWithoutTheLedger) {
  clerk.handover.ledger_installed = false;
  clerk.start<PayablesMaster>().press(ENTER);
  // With no ledger there is nothing to look 77 up in, so it is accepted and still stored in full
  // as 0077.00.
  find("D-310").press(F2).fill("credit_account", "77").press(F9);
  EXPECT_EQ(installation.find<PostedInvoiceRecord>("DESK", "D-310").credit_account, "0077.00");
}

}  // namespace
}  // namespace zemlo
