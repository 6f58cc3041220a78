/*
 * Puts the vendor class form through adding, finding, changing and deleting a class, checking the
 * stored record after the filings. SetUp starts the program with payables installed; a test that
 * changes the handover has to start it again for the change to count. On leaving, the program goes
 * to QUENTARO even when the handover names another return program.
 */
#include "programs/masters/vendor_class.h"

#include "tests/support/program_test.h"

namespace zemlo {
namespace {

class VendorClassTest : public ProgramTest {
 protected:
  void SetUp() override { clerk.start<VendorClass>(); }
};

TEST_F(VendorClassTest, ShowsItsFormAndLeavesToTheMenu) {
  EXPECT_TRUE(form_is_sound(clerk));
  EXPECT_THAT(clerk.row(1), HasSubstr("Vendor Classification Record"));
  EXPECT_EQ(clerk.row(6), "                Classification code  __");

  clerk.handover.return_program = "ELSEWHERE";
  clerk.start<VendorClass>().press(ESC);
  EXPECT_EQ(clerk.launcher.started, "QUENTARO");
  EXPECT_EQ(clerk.exit_status(), 0);
}

TEST_F(VendorClassTest, AddsAClassWithItsStamp) {
  clerk.press(F1).fill("code", "t").fill("description", "Talent");
  clerk.fill("year_to_date", "1250").press(F9);

  // The code is stored as a capital, 1250 becomes 1250.00, and the amounts left empty stay blank
  // instead of turning into zeros.
  EXPECT_EQ(image_of(installation.find<VendorClassRecord>("T")),
            "T Talent                                  1250.00           0315261042");
  EXPECT_EQ(clerk.field_in_hand(), "code");
  EXPECT_EQ(clerk.value("description"), "");
}

TEST_F(VendorClassTest, RefusesAmountsOutOfBounds) {
  clerk.press(F1).fill("code", "TA").fill("description", "Talent");
  // Below zero, too many digits, a third decimal and no number at all: each is left as typed, with
  // the clerk held in the field.
  for (const char* amount : {"-1", "100000000", "1.234", "ten"}) {
    clerk.fill("month_to_date", amount);
    EXPECT_EQ(clerk.field_in_hand(), "month_to_date") << amount;
    EXPECT_EQ(clerk.value("month_to_date"), amount);
    EXPECT_EQ(clerk.beeps(), 1);
  }
}

TEST_F(VendorClassTest, FindsChangesAndDeletesAClass) {
  clerk.press(F4).fill("code", "OF").press(F9);
  clerk.press(F2).fill("description", "Overhead").press(F9);
  EXPECT_EQ(installation.find<VendorClassRecord>("OF").name, "Overhead");

  // The changed class is still on the form after F9, so F3 can delete it without another search.
  clerk.press(F3).type("y");
  EXPECT_THAT(stored<VendorClassRecord>(), SizeIs(2));
}

TEST_F(VendorClassTest, DoesNotStartWithoutPayables) {
  clerk.handover.payables_installed = false;
  clerk.start<VendorClass>();
  EXPECT_THAT(clerk.row(25), HasSubstr("Payables is not installed"));
  clerk.press(ESC);
  EXPECT_EQ(clerk.launcher.started, "QUENTARO");
}

}  // namespace
}  // namespace zemlo
