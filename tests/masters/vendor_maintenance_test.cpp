/*
 * Tests the vendor form together with the second file that holds a shortened twin of every vendor.
 * Adding, changing, renaming and deleting a vendor must carry over to the twin, and
 * expect_files_in_step() compares the two files record by record. Two kinds of trouble are told
 * apart. When the disk fails, neither file is changed and the program ends with a failure status;
 * when a twin is missing or already there, the vendor's own write stands and the clerk is shown a
 * notice.
 */
#include "programs/masters/vendor_maintenance.h"

#include "tests/support/program_test.h"

namespace zemlo {
namespace {

class VendorMaintenanceTest : public ProgramTest {
 protected:
  void SetUp() override { clerk.start<VendorMaintenance>(); }

  // Begins a new vendor and stops after the name, so that a test can fill the rest or try a bad
  // value.
  Clerk& begin_vendor(std::string_view code) {
    return clerk.press(F1).fill("code", code).fill("name", "Inkwell Type");
  }
  // Files a vendor with little more than a name, a class and the 1099 answer; the result of F9 is
  // left for the caller to check.
  Clerk& add_vendor(std::string_view code) {
    return begin_vendor(code).fill("classification", "PR").fill("needs_1099", "N").press(F9);
  }
  Clerk& find(std::string_view code) { return clerk.press(F4).fill("code", code).press(F9); }

  // The sample agency begins with the two files in step.
  void expect_files_in_step() {
    // Equal counts together with a matching twin for each vendor rule out a twin left over from a
    // deleted or renamed vendor.
    const std::vector<VendorRecord> vendors = stored<VendorRecord>();
    EXPECT_THAT(stored<SecondaryVendorRecord>(), SizeIs(vendors.size()));
    for (const VendorRecord& vendor : vendors) {
      EXPECT_EQ(image_of(installation.find<SecondaryVendorRecord>(vendor.code)),
                image_of(copy_vendor_to_secondary(vendor)));
    }
  }

  // Expects the notice to be on the screen with its single beep, then passes it. The notice covers
  // the form, so a test must call this before it goes on with the vendor.
  void pass_damage_notice() {
    EXPECT_THAT(clerk.row(8), HasSubstr("The Secondary Vendor File has been corrupted somehow."));
    EXPECT_EQ(clerk.row(19), "Press any key to continue....");
    EXPECT_EQ(clerk.beeps(), 1);
    clerk.press(SPACE);
    EXPECT_THAT(clerk.row(3), HasSubstr("Vendor code"));
  }
};

TEST_F(VendorMaintenanceTest, ShowsItsFormAndReturnsToItsCaller) {
  clerk.handover.return_program = "CALLER";
  clerk.start<VendorMaintenance>();
  EXPECT_TRUE(form_is_sound(clerk));
  clerk.press(ESC);
  EXPECT_EQ(clerk.launcher.started, "CALLER");
}

TEST_F(VendorMaintenanceTest, AddsAVendorAndItsTwin) {
  // Filling the address again moves on to its next line, which makes three lines in all.
  begin_vendor("ink").fill("address", "Unit 4").fill("address", "8 Quill Court");
  clerk.fill("address", "Saratoga Springs, NY 12866").fill("attention", "Orders");
  clerk.fill("contact_name", "Jo Marsh").fill("contact_phone", "555-0100");
  clerk.fill("classification", "pr").fill("payables_account", "2000");
  clerk.fill("expense_account", "5100").fill("discount_percent", "1.5").fill("discount_days", "10");
  clerk.fill("due_days", "45").fill("commission_percent", "15").fill("needs_1099", "y");
  clerk.fill("federal_id", "12-3456789").fill("account_number", "Z-9");
  clerk.fill("month_to_date", "-1").fill("year_to_date", "2").fill("prior_year", "3");
  clerk.fill_date("last_invoice", "01-02-26").fill_date("last_check", "02-03-26");

  // Both records begin with the same code, name and address, so the text is built once and used
  // for both comparisons.
  const std::string name_and_address =
      concat("INK ", fit("Inkwell Type", 25), fit("Unit 4", 25), fit("8 Quill Court", 25),
             fit("Saratoga Springs, NY 12866", 30));
  EXPECT_EQ(
      trim_right(image_of(installation.find<VendorRecord>("INK"))),
      name_and_address +
          "Orders              Jo Marsh            555-0100    PR2000.005100.00 1.50 10 45NY"
          "12-3456789        -1.00       2.00       3.000102260203260315261042Z-9       15.00");
  // After the address the twin carries just the terms and the commission: 1.50 percent, 10 days,
  // 45 days and 15.00.
  EXPECT_EQ(image_of(installation.find<SecondaryVendorRecord>("INK")),
            name_and_address + " 1.50 10 4515.00");
}

TEST_F(VendorMaintenanceTest, TheTwinFollowsANewCodeAndADeletion) {
  // The code is the key of both files, so the twin has to move from LENS to FOTO and take the new
  // due days with it.
  find("LENS").press(F2).fill("code", "FOTO").fill("due_days", "20").press(F9);
  EXPECT_EQ(installation.find<SecondaryVendorRecord>("FOTO").terms.due_days, " 20");
  expect_files_in_step();

  find("FOTO").press(F3).type("y");
  EXPECT_THAT(stored<VendorRecord>(), SizeIs(6));
  expect_files_in_step();
  EXPECT_EQ(clerk.beeps(), 0);
}

TEST_F(VendorMaintenanceTest, FindsTheTwinOfAVendorThatAnotherClerkRenamed) {
  // The first clerk has LENS open for changes while the second renames it.
  find("LENS").press(F2);
  Clerk other(installation);
  other.start<VendorMaintenance>().press(F4).fill("code", "LENS").press(F9);
  other.press(F2).fill("code", "FOTO").press(F9);

  // The first F9 runs into the other clerk's change; after ESC the form shows the vendor under its
  // new code.
  clerk.press(F9, ESC);
  ASSERT_EQ(clerk.value("code"), "FOTO");
  // The twin now has to be looked up as FOTO. Looking under LENS, the code first found, would miss
  // it.
  clerk.fill("name", "Fotowork").press(F9);
  EXPECT_EQ(installation.find<SecondaryVendorRecord>("FOTO").name, "Fotowork");
  expect_files_in_step();
}

TEST_F(VendorMaintenanceTest, ADuplicateCodeLeavesBothFilesAlone) {
  add_vendor("ACME");
  EXPECT_THAT(clerk.row(25), HasSubstr("Record already exists."));
  // The refused vendor was called Inkwell Type, so the old name shows that the twin was not
  // overwritten.
  EXPECT_EQ(installation.find<SecondaryVendorRecord>("ACME").name, "Acme Printing");
}

TEST_F(VendorMaintenanceTest, NoVendorWriteLandsWhenTheDiskFailsBeforeTheTwins) {
  for (const FileOperation write : {OP_INSERT, OP_UPDATE, OP_DELETE}) {
    // Every round starts the program again, because the failure in the round before has ended it.
    clerk.start<VendorMaintenance>().records.fail("KVVENDOR", write, STATUS_FAILED);
    if (write == OP_INSERT) add_vendor("INK");
    if (write == OP_UPDATE) find("ACME").press(F2).fill("name", "Acme Press").press(F9);
    if (write == OP_DELETE) find("ACME").press(F3).type("y");

    // The error ends the program with a failure status, and the seven vendors and their twins are
    // as they were.
    clerk.press(ESC);
    EXPECT_EQ(clerk.exit_status(), EXIT_FAILURE) << write;
    EXPECT_THAT(stored<VendorRecord>(), SizeIs(7));
    expect_files_in_step();
  }
}

TEST_F(VendorMaintenanceTest, AVendorWriteStandsWhenItsTwinIsMissingOrInTheWay) {
  // A twin without a vendor already sits under the code about to be added.
  installation.put(SecondaryVendorRecord{.code = "INK", .name = "Left over"});
  add_vendor("INK");
  EXPECT_EQ(installation.find<VendorRecord>("INK").name, "Inkwell Type");
  pass_damage_notice();

  // Now the opposite case: the vendor is there but its twin is not, for a change and then for a
  // deletion.
  installation.remove<SecondaryVendorRecord>("ACME");
  clerk.press(ESC);
  find("ACME").press(F2).fill("name", "Acme Press").press(F9);
  EXPECT_EQ(installation.find<VendorRecord>("ACME").name, "Acme Press");
  pass_damage_notice();

  clerk.press(F3).type("y");
  // Seven at the start, plus INK, less ACME, makes seven again.
  EXPECT_THAT(stored<VendorRecord>(), SizeIs(7));
  pass_damage_notice();
}

TEST_F(VendorMaintenanceTest, RefusesAClassOrAccountThatIsNotOnFile) {
  begin_vendor("INK").fill("classification", "ZZ").press(F9);
  EXPECT_EQ(clerk.field_in_hand(), "classification");
  // Fifteen places are read, so the message after the code is cut short.
  EXPECT_EQ(clerk.text_at({15, 35}, 15), "ZZ *** Not in");
  EXPECT_EQ(clerk.beeps(), 2);
  clerk.fill("classification", "ME");

  for (const char* account : {"payables_account", "expense_account"}) {
    clerk.fill(account, "7777");
    EXPECT_EQ(clerk.field_in_hand(), account);
    EXPECT_EQ(clerk.text_at({23, 11}, 30), "*** Not in file ***");
    // An empty account is accepted, which frees the clerk to go on; after the second one the
    // discount percentage is next.
    clerk.fill(account, "");
  }
  EXPECT_EQ(clerk.field_in_hand(), "discount_percent");
}

// Another program may have written an account with a blank before its digits.
TEST_F(VendorMaintenanceTest, AChangeFindsAnAccountStoredWithABlankBeforeItsDigits) {
  installation.put(
      GlAccountRecord{.number = "0200.00", .name = "Short-term payables", .memo_flag = "N"});
  VendorRecord rent = installation.find<VendorRecord>("RENT");
  rent.payables_account = " 200.00";
  installation.put(rent);
  // No field is typed, so both the lookup and the stored number start from " 200.00". No beep
  // means that it was found as 0200.00.
  find("RENT").press(F2, F9);
  EXPECT_EQ(clerk.beeps(), 0);
  EXPECT_EQ(installation.find<VendorRecord>("RENT").payables_account, "0200.00");
}

TEST_F(VendorMaintenanceTest, NamesAndListsClassesAndAccounts) {
  find("GAZT");
  EXPECT_EQ(clerk.text_at({15, 38}, 10), "Media");
  EXPECT_EQ(clerk.text_at({23, 11}, 30), "Media costs");

  // The first F2 opens the vendor for changes; the second, pressed in a field with codes, brings
  // up the list.
  clerk.press(F2).go_to("classification").press(F2);
  EXPECT_THAT(clerk.screen_text(), HasSubstr("Production suppliers"));
  clerk.press(ESC).go_to("expense_account").press(F2);
  EXPECT_THAT(clerk.screen_text(), HasSubstr("Office supplies"));
}

TEST_F(VendorMaintenanceTest, TakesAnyClassAndAccountWithoutTheirModules) {
  clerk.handover.payables_installed = false;
  clerk.handover.ledger_installed = false;
  clerk.start<VendorMaintenance>();
  // Neither code is on file. Without the modules there is no file to check them against, so no
  // name and no refusal appear, and 7777 is stored as 7777.00.
  begin_vendor("INK").fill("classification", "ZZ").fill("payables_account", "7777");
  EXPECT_EQ(clerk.text_at({15, 38}, 10), "");
  EXPECT_EQ(clerk.row(23), "");
  clerk.fill("needs_1099", "N").press(F9);
  EXPECT_EQ(installation.find<VendorRecord>("INK").payables_account, "7777.00");
}

}  // namespace
}  // namespace zemlo
