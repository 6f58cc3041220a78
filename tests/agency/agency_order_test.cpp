/*
 * Takes the agency purchase order form through adding, searching, changing and deleting, and
 * checks the field in hand, the screen and the stored record after the keys. The program starts
 * without an open Add, so add_order presses F1 itself, while a search starts with F4. Much of it
 * concerns the vendor's name, which is looked up from the code, can be typed for MISC, and is kept
 * or replaced depending on what the code was before.
 */
#include "programs/agency/agency_order.h"

#include "tests/support/program_test.h"

namespace zemlo {
namespace {

class AgencyOrderTest : public ProgramTest {
 protected:
  void SetUp() override { clerk.start<AgencyOrder>(); }

  // Leaves the order unsaved with the date filled, so that a test can fill further fields or press
  // F9 itself.
  Clerk& add_order(std::string_view vendor, std::string_view number) {
    clerk.press(F1).fill("vendor_code", vendor).fill("po_number", number);
    return clerk.fill_date("date", "03-10-26");
  }
};

TEST_F(AgencyOrderTest, ShowsItsFormAndAsksAboutTheListingOnlyWhenThatIsNext) {
  EXPECT_TRUE(form_is_sound(clerk));
  EXPECT_THAT(clerk.row(1), HasSubstr("Agency Purchase Order Record"));
  clerk.press(ESC);
  EXPECT_EQ(clerk.launcher.started, "QUENTARO");

  clerk.handover.return_program = "TORMANCE";
  for (const auto& [answer, next] : {std::pair{F9, "TORMANCE"}, {ESC, ""}}) {
    // ENTER is no answer to the question, which is still there afterwards. Only F9 goes on to the
    // listing; ESC leaves as well but starts nothing.
    clerk.start<AgencyOrder>().press(ESC, ENTER);
    EXPECT_THAT(clerk.row(25), HasSubstr("print the Purchase Order Activity List"));
    clerk.press(answer);
    EXPECT_TRUE(clerk.has_left());
    EXPECT_EQ(clerk.launcher.started, next);
  }
}

TEST_F(AgencyOrderTest, AddsAnOrder) {
  // No F9 is pressed: filling the estimate is enough to write the record. The vendor is stored in
  // capitals and 123 as 00123.
  add_order("rent", "123").fill_date("due_date", "04-01-26").fill("estimate", "-75.5");
  EXPECT_EQ(image_of(installation.find<PurchaseOrderRecord>("RENT", "00123")),
            fit("RENTQuayside Properties      00123             031026040126     -75.50", 148) +
                "0315261042A");
}

TEST_F(AgencyOrderTest, RefusesAnUnknownVendorAndOffersTheList) {
  clerk.press(F1).fill("vendor_code", "NONE");
  EXPECT_EQ(clerk.field_in_hand(), "vendor_code");
  EXPECT_EQ(clerk.text_at({6, 33}, 25), "* Not in vendor file");
  EXPECT_EQ(clerk.value("vendor_name"), "");
  clerk.press(F2);
  EXPECT_THAT(clerk.screen_text(), HasSubstr("Quayside Properties"));
}

TEST_F(AgencyOrderTest, RefusesTheNumberOfAnOrderOfAnyKind) {
  // ACME already has 00501 with the letter P. This program does not browse such an order, but its
  // number is taken all the same.
  add_order("ACME", "501").press(F9);
  EXPECT_THAT(clerk.row(25), HasSubstr("Record already exists."));
  EXPECT_EQ(installation.find<PurchaseOrderRecord>("ACME", "00501").kind_letter, "P");
}

TEST_F(AgencyOrderTest, ANameThatCannotBeTypedFollowsTheCode) {
  clerk.press(F1).fill("vendor_code", "MISC");
  EXPECT_EQ(clerk.value("vendor_name"), "Miscellaneous vendors");
  clerk.fill("vendor_name", "Corner Cafe").press(CTRL_HOME);
  // The refused NONE in between must not save the typed name: RENT, whose name cannot be typed,
  // replaces Corner Cafe with its own.
  clerk.fill("vendor_code", "NONE").fill("vendor_code", "RENT");
  EXPECT_EQ(clerk.field_in_hand(), "po_number");
  EXPECT_EQ(clerk.text_at({6, 33}, 25), "Quayside Properties");

  // MISC opens the name again but leaves the one that stands there. At the start the field was
  // empty, so it took the name of MISC itself.
  clerk.press(UP).fill("vendor_code", "MISC");
  EXPECT_EQ(clerk.field_in_hand(), "vendor_name");
  EXPECT_EQ(clerk.value("vendor_name"), "Quayside Properties");
}

TEST_F(AgencyOrderTest, AnOrderOnItsWayToTheFileOpensItsName) {
  add_order("DESK", "1");
  EXPECT_FALSE(clerk.field("vendor_name").can_be_entered());
  clerk.press(F9);
  EXPECT_TRUE(clerk.field("vendor_name").can_be_entered());

  // Changing the vendor to RENT closes the name again, and the second F9 has to open it for a
  // change just as the first did for a new order.
  clerk.press(ESC, F4).fill("po_number", "1").press(F9, F2).fill("vendor_code", "RENT");
  EXPECT_FALSE(clerk.field("vendor_name").can_be_entered());
  clerk.press(F9);
  EXPECT_TRUE(clerk.field("vendor_name").can_be_entered());
  EXPECT_EQ(installation.find<PurchaseOrderRecord>("RENT", "00001").vendor_name,
            "Quayside Properties");
}

TEST_F(AgencyOrderTest, AChangeKeepsTheNameUnlessTheVendorChanges) {
  auto order = installation.find<PurchaseOrderRecord>("DESK", "00601");
  order.vendor_name = "Deskmate & Sons";
  installation.put(order);

  // With nothing filled in, F4 and F9 find order 00601, and F2 opens it for change. Passing
  // through a refused code and back to DESK counts as no change of vendor, so the name that
  // differs from the vendor file stays.
  clerk.press(F4, F9, F2).fill("vendor_code", "NONE").fill("vendor_code", "DESK").press(F9);
  EXPECT_EQ(installation.find<PurchaseOrderRecord>("DESK", "00601").vendor_name, "Deskmate & Sons");
  clerk.press(F2).fill("vendor_code", "RENT").press(F9);
  EXPECT_EQ(installation.find<PurchaseOrderRecord>("RENT", "00601").vendor_name,
            "Quayside Properties");
}

// Another program may have written the date with a blank before a single digit.
TEST_F(AgencyOrderTest, AChangeStoresTheDateAsATypedOneWouldBe) {
  auto order = installation.find<PurchaseOrderRecord>("DESK", "00601");
  order.date = record_from<Date>(" 3 126");
  installation.put(order);
  // Nothing is typed between F2 and F9, so saving alone has to turn " 3 126" into 030126.
  clerk.press(F4, F9, F2, F9);
  EXPECT_EQ(image_of(installation.find<PurchaseOrderRecord>("DESK", "00601").date), "030126");
}

TEST_F(AgencyOrderTest, AStoredOrderWithoutANameCanBeDeleted) {
  auto order = installation.find<PurchaseOrderRecord>("DESK", "00601");
  order.vendor_name.clear();
  installation.put(order);

  clerk.press(F4, F9);
  // The record's own name is blank, so the one on the screen comes from the vendor DESK.
  EXPECT_EQ(clerk.text_at({6, 33}, 25), "Deskmate Office Supply");
  clerk.press(F3).type("y");
  EXPECT_THAT(stored<PurchaseOrderRecord>(), SizeIs(3));
}

TEST_F(AgencyOrderTest, SearchesByNameAndBrowsesOnlyAgencyOrders) {
  add_order("RENT", "1").press(F9, ESC, F4).fill("vendor_name", "Deskmate").press(F9);
  EXPECT_EQ(clerk.value("po_number"), "00601");
  // F7 goes on past the name searched for, to the order of RENT added above.
  clerk.press(F7);
  EXPECT_EQ(clerk.value("vendor_code"), "RENT");
}

TEST_F(AgencyOrderTest, AnErrorEndsTheRun) {
  clerk.records.fail("APORDERS", OP_INSERT, STATUS_FAILED);
  add_order("RENT", "1").press(F9, ESC);
  EXPECT_EQ(clerk.exit_status(), 1);
  EXPECT_EQ(clerk.launcher.started, "");
}

}  // namespace
}  // namespace zemlo
