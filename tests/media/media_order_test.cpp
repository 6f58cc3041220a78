/*
 * Plays a clerk at the keyboard who adds, changes, finds and deletes media orders, then checks the
 * screen rows, the field values and the records left on file. A test begins with the program
 * freshly started; start_order takes a new order as far as its billing record, and enter_placement
 * carries on from there. Trouble comes from two sides: clerk.records makes a chosen file call fail
 * or runs code during it, and installation.put writes a record as another workstation would. The
 * expected counts and amounts rest on the sample data, so they move when the sample does.
 */
#include "programs/media_order/media_order.h"

#include "tests/media/media_test.h"

namespace zemlo {
namespace {

class MediaOrderTest : public MediaTest {
 protected:
  // A test that alters the handover block or the settings afterwards has to start the program
  // again, as the first two tests do.
  void SetUp() override { clerk.start<MediaOrder>(); }

  // Leaves the clerk at the MB contract.
  Clerk& start_order(std::string_view number, std::string_view vendor = "WAVE") {
    // The order of the fields matters: the vendor comes first and the estimate last, and the next
    // thing in hand is then the billing record.
    clerk.press(F1).fill("vendor_code", vendor).fill("client", "BOLT").fill("contract", number);
    return clerk.fill_date("date", "03-15-26").fill("estimate", "850");
  }

  // Leaves the clerk behind the vendor gross.
  Clerk& enter_placement(std::string_view media_type, std::string_view gross) {
    // April 2026 is the month after the order's date, so it brings up neither of the billing date
    // warnings that would occupy row 23.
    clerk.fill("media_type", media_type).fill("billing_month", "4").fill("billing_year", "26");
    return clerk.fill("description", "Spots").fill("vendor_gross", gross);
  }

  // Works only for a contract that is already on file; F4 finds it and F2 opens it for change,
  // with the order's own fields still ahead of the billing record.
  Clerk& change_order(std::string_view number) {
    return clerk.press(F4).fill("contract", number).press(F2);
  }
};

// The billing screen is the same in both programs, and is tested here.
using BillingScreenTest = MediaOrderTest;

TEST_F(MediaOrderTest, ShowsItsFormAndNeedsMediaBilling) {
  EXPECT_TRUE(form_is_sound(clerk));
  clerk.handover.media_billing_installed = false;
  clerk.start<MediaOrder>();
  EXPECT_THAT(clerk.row(25), HasSubstr("Cannot accept Media P.O.'s without Media Billing"));
  clerk.press(ENTER);
  EXPECT_EQ(clerk.launcher.started, "QUENTARO");
}

TEST_F(MediaOrderTest, ALogThatCannotBeCreatedIsError99) {
  clerk.settings.user_code = "NEW";
  // The log's name is MBLOG followed by the user code, so the code NEW makes the program ask for a
  // file that the sample user's log cannot stand in for.
  clerk.records.fail("MBLOGNEW", OP_CREATE, STATUS_NOT_FOUND);
  clerk.start<MediaOrder>();
  EXPECT_THAT(clerk.screen_text(), HasSubstr("99"));
  EXPECT_THAT(clerk.screen_text(), HasSubstr("MBLOGNEW cannot be created"));
}

TEST_F(MediaOrderTest, AddsAnOrderWithItsBillingRecords) {
  start_order("WV-1");
  EXPECT_THAT(clerk.row(1), testing::ContainsRegex("^Contract WV-1 +Media Billing Record"));
  EXPECT_THAT(clerk.row(24), HasSubstr("Press <PgDn> to edit the next Media Billing record"));
  // With the presets of 15 percent commission and 10 percent markup, a gross of 1000 gives a
  // commission of 150.00, a net of 850.00, a markup of 100.00 and a rebate of -150.00. The total
  // is 850 + 150 + 100 - 150 = 950.00, and the discount is 2 percent of the net, 17.00.
  enter_placement("TV", "1000").fill("billing_discount_percent", "2");
  clerk.fill_date("discount_expiry", "04-10-26");
  EXPECT_THAT(clerk.row(5), HasSubstr("TV           Television"));
  EXPECT_THAT(clerk.row(13), HasSubstr("Rebate (markup of gross less commission)"));
  EXPECT_EQ(clerk.row(19), "    Total billing     950.00  230 = Media rebates");

  clerk.fill("comments", "Rush");
  EXPECT_THAT(clerk.row(23), HasSubstr("Media Billing record filed for BOLT-WV-1"));
  // The three pieces are 248, 159 and 69 bytes wide, 476 together. Comparing the whole image also
  // catches a value that has slipped into a neighbouring column or into the blanks between fields.
  EXPECT_EQ(image_of(billing("WV-1")),
            fit("BOLT031526TV          10420426WV-1              Spots", 248) +
                fit("CB         850.0010.00    1000.0015.00 2.00041026    150.004210.00210"
                    "    850.004200.00200     17.004220.00220Rush",
                    159) +
                fit("    150.00    100.00   -150.004230.00230     WAVE", 69));

  // Leaving the comments has filed the first record, so the order is now ready for a second one,
  // and the vendor's commission percent is preset again.
  clerk.fill("mb_contract", "WV-1B");
  EXPECT_EQ(clerk.value("vendor_commission_percent"), "15.00");
  // The three Enters leave client_net, its account and its category. RADIO is billed net, so the
  // commission, markup and rebate lines are passed over.
  enter_placement("RADIO", "200").go_to("client_net").press(ENTER, ENTER, ENTER);
  EXPECT_EQ(clerk.field_in_hand(), "billing_discount_percent") << "net bills no other line";
  // An empty MB contract ends the billing records; the clerk is then back at the vendor code for
  // the next order.
  clerk.go_to("comments").press(ENTER).fill("mb_contract", "");

  EXPECT_EQ(image_of(installation.find<PurchaseOrderRecord>("WAVE", "WV-1")),
            fit("WAVEValley Wave Radio        WV-1              031526           850.00BOLT", 148) +
                "0315261042M");
  EXPECT_THAT(log(), ElementsAre("ADDED WV-1 C", "ADDED WV-1B C"));
  EXPECT_EQ(clerk.field_in_hand(), "vendor_code");
}

TEST_F(MediaOrderTest, PresetsLeaveARecordOnFileAlone) {
  start_order("GZ-SPRING").fill("comments", "Moved").press(F9);
  const MediaBillingRecord first = billing("GZ-SPRING-01");
  EXPECT_EQ(concat(trim(first.comments), first.status, first.vendor_code), "MovedIGAZT");
  EXPECT_THAT(stored<MediaBillingRecord>(), SizeIs(2));
}

TEST_F(MediaOrderTest, DoesNotOfferAnMbContractThatIsOnFile) {
  start_order("WV-1");
  // Leaving the comments files WV-1, even with nothing typed there. The order's own number is then
  // taken, so the field comes up empty instead of proposing it again.
  enter_placement("TV", "1000").fill("comments", "").press(CTRL_U, PAGE_UP).go_to("mb_contract");
  EXPECT_EQ(clerk.value("mb_contract"), "");
}

TEST_F(MediaOrderTest, ANameTypedForASeparateCheckLastsUntilTheVendorChanges) {
  clerk.press(F1).fill("vendor_code", "MISC").fill("vendor_name", "Town Crier");
  clerk.fill("client", "BOLT").fill("contract", "TC").fill_date("date", "03-15-26");
  // No billing record is made here: the empty MB contract is enough to file the order, which
  // change_order finds below.
  clerk.fill("estimate", "5").fill("mb_contract", "").press(ESC);

  // A code that is not in the file does not count as a change of vendor. The typed name therefore
  // outlives MIST and is still there when MISC is put back.
  change_order("TC").fill("vendor_code", "MIST");
  EXPECT_THAT(clerk.row(10), HasSubstr("*** Not in file ***"));
  clerk.fill("vendor_code", "MISC").press(F9);
  EXPECT_EQ(installation.find<PurchaseOrderRecord>("MISC", "TC").vendor_name, "Town Crier");

  // GAZT is a real change: its name is not open to the clerk, who lands on the client, and coming
  // back to MISC shows the name from the vendor file, not Town Crier.
  clerk.press(F2).fill("vendor_code", "GAZT");
  EXPECT_EQ(clerk.field_in_hand(), "client");
  clerk.press(UP).fill("vendor_code", "MISC");
  EXPECT_EQ(clerk.value("vendor_name"), "Miscellaneous vendors");
}

TEST_F(MediaOrderTest, AnOrderOnItsWayToTheFileOpensItsNameAndClearsOnlyTheAccountName) {
  auto category = installation.find<ProfReportingCategoryRecord>("230");
  // The name is 30 characters long and starts at column 37, so its X stands in column 66, one past
  // the 35 columns cleared from column 31 on. If the clearing reached further, the X would vanish;
  // if it stopped short, letters would remain before it.
  category.name = "Media rebates paid to clientsX";
  installation.put(category);
  start_order("WV-1");
  EXPECT_FALSE(clerk.field("vendor_name").can_be_entered());

  // The rebate's category, the last field that F9 passes, names itself up to column 66.
  clerk.records.fail("APORDERS", OP_INSERT, STATUS_DUPLICATE_KEY);
  enter_placement("TV", "1000").press(F9);
  EXPECT_THAT(clerk.row(25), HasSubstr("Record already exists."));
  EXPECT_EQ(clerk.text_at({19, 31}, 45), fit("", 35) + "X");
  EXPECT_TRUE(clerk.field("vendor_name").can_be_entered());
}

TEST_F(MediaOrderTest, FindsOnlyMediaOrdersAndShowsTheirFirstRecord) {
  // A copy under a new number makes an order without any billing record, and the number sorts
  // behind GZ-SPRING so that F7 reaches it.
  PurchaseOrderRecord unplaced = installation.find<PurchaseOrderRecord>("GAZT", "GZ-SPRING");
  unplaced.order_number = "GZ-WINTER";
  installation.put(unplaced);
  clerk.press(F4, F9);
  EXPECT_THAT(clerk.row(12), HasSubstr("BOLT Bolt Bicycles"));
  clerk.press(PAGE_DOWN);
  EXPECT_THAT(clerk.row(4), HasSubstr("GZ-SPRING-01"));
  // GZ-SPRING is the first media order, so going back from it ends in a message, which Esc clears
  // before F7 goes forward.
  clerk.press(F8);
  EXPECT_THAT(clerk.row(25), HasSubstr("previous"));
  clerk.press(ESC, F7);
  EXPECT_THAT(clerk.row(1), HasSubstr("Contract GZ-WINTER"));
  EXPECT_EQ(trim(clerk.row(13)), "Client billing:") << "no media type, no billing type";
}

// Change and Add open them again themselves, so no clerk meets the difference; the modes show it.
TEST_F(MediaOrderTest, ARecordFoundHasTheBillingLinesThatANetTypeClosedOpen) {
  change_order("GZ-SPRING").press(PAGE_DOWN).fill("media_type", "RADIO");
  // This and the check of the stored media type secure the premise: the net type did close the
  // lines and was filed. Without them the loop below could pass on lines that had never been
  // closed.
  ASSERT_FALSE(clerk.field("client_commission").can_be_entered());
  clerk.press(F9, ESC, F4).fill("contract", "GZ-SPRING");
  ASSERT_EQ(billing("GZ-SPRING-01").media_type, "RADIO");
  for (const char* line : {"client_commission", "client_markup", "client_rebate"}) {
    EXPECT_TRUE(clerk.field(line).can_be_entered()) << line;
  }
}

TEST_F(MediaOrderTest, ListsTheMediaTypesOfItsClientOnly) {
  clerk.press(F1).fill("vendor_code", "WAVE").fill("client", "FERN").fill("contract", "F");
  // The list follows the client of the order in hand: FERN has radio spots, while Television is a
  // media type used for BOLT's orders.
  clerk.fill_date("date", "03-15-26").fill("estimate", "1").go_to("media_type").press(F2);
  EXPECT_THAT(clerk.screen_text(), HasSubstr("Radio spots"));
  EXPECT_THAT(clerk.screen_text(), Not(HasSubstr("Television")));
}

TEST_F(BillingScreenTest, PagingGoesRoundAndWritesOnlyWhatChanged) {
  MediaBillingRecord past = billing("GZ-SPRING-02");
  // A month long past and an account that is not in the file would draw a warning or a refusal if
  // typed. Paging across the record must raise neither, nor write it, which is why row 23 and the
  // log are checked after the round.
  past.billing_period = {"01", "20"};
  past.net_booking.account = "0001.00";
  installation.put(past);

  change_order("GZ-SPRING").press(PAGE_DOWN);
  EXPECT_EQ(clerk.field_in_hand(), "media_type") << "a billed record keeps its MB contract";
  clerk.press(PAGE_DOWN);
  EXPECT_EQ(clerk.value("mb_contract"), "GZ-SPRING-02");
  clerk.press(PAGE_DOWN);
  EXPECT_EQ(clerk.value("mb_contract"), "GZ-SPRING-01");
  EXPECT_EQ(clerk.row(23), "");
  EXPECT_THAT(log(), IsEmpty());

  // Taken before the edit, because the log keeps a pair for one change: the record as it was,
  // marked CHANGED, then the record as filed, marked CHG TO.
  const MediaBillingRecord before = billing("GZ-SPRING-01");
  clerk.fill("description", "Full page").press(PAGE_DOWN);
  EXPECT_THAT(clerk.row(23), HasSubstr("Media Billing record updated for BOLT-GZ-SPRING-01"));
  const std::vector<MediaBillingLogRecord> entries = stored<MediaBillingLogRecord>();
  ASSERT_THAT(entries, SizeIs(2));
  EXPECT_EQ(image_of(entries[0]), concat(image_of(before), "CHANGED"));
  EXPECT_EQ(image_of(entries[1]), concat(image_of(billing("GZ-SPRING-01")), "CHG TO "));
}

TEST_F(BillingScreenTest, BytesOffTheFormStayInAChangedRecordAndAreBlankInANewOne) {
  const auto off_the_form = [](const MediaBillingRecord& record) {
    return concat(record.unused_250, record.unused_270, record.mb_reference,
                  record.mb_reference_details, record.unused_472);
  };
  MediaBillingRecord marked = billing("GZ-SPRING-02");
  // A different letter for each stretch shows at once if bytes are lost or land in the wrong
  // place.
  marked.unused_250 = "aaaaa";
  marked.unused_270 = "b";
  marked.mb_reference = "ccccc";
  marked.mb_reference_details = "dddddd";
  marked.unused_472 = "eeee";
  put_billing(marked, "WV-1");

  // WV-1 is read from the file and WV-1B is new. Entering them in one go shows that the marks of
  // the first record are not carried into the second.
  start_order("WV-1").fill("comments", "Kept").fill("mb_contract", "WV-1B");
  enter_placement("TV", "100").press(F9);
  EXPECT_EQ(billing("WV-1").comments, "Kept");
  EXPECT_EQ(off_the_form(billing("WV-1")), "aaaaabcccccddddddeeee");
  EXPECT_EQ(trim(off_the_form(billing("WV-1B"))), "");
}

TEST_F(BillingScreenTest, ARefusedValueNeitherSlipsThroughNorCountsAsAChange) {
  start_order("WV-1");
  enter_placement("TV", "1000").fill("markup_percent", "5").press(CTRL_HOME);
  // The extra Enter tries to leave the refused media type a second time and must fail as well.
  clerk.fill("media_type", "SMOKE").press(ENTER);
  EXPECT_EQ(clerk.field_in_hand(), "media_type");
  EXPECT_THAT(clerk.row(5), HasSubstr("*** Not in medi"));
  // Going back to TV after the refusal is no change of media type, so the typed 5 percent of 1000
  // still stands as 50.00; the preset 10 percent would give 100.00.
  clerk.fill("media_type", "TV");
  EXPECT_EQ(clerk.value("client_markup"), "50.00");
  EXPECT_THAT(clerk.row(5), HasSubstr("Television"));

  // The rebate would be eleven characters wide.
  clerk.fill("vendor_gross", "9999999").press(ESC);
  EXPECT_EQ(clerk.field_in_hand(), "vendor_gross");
  clerk.press(ENTER);
  EXPECT_THAT(clerk.row(23), HasSubstr("too large"));
  EXPECT_EQ(clerk.value("vendor_net"), "850.00");
}

// The figures follow the billing type of the last media type found, and the screen names that one.
TEST_F(BillingScreenTest, AMediaTypeThatIsNotFoundLeavesTheBillingTypeInUseNamed) {
  MediaBillingRecord gone = billing("GZ-SPRING-02");
  gone.media_type = "PODCAST";
  installation.put(gone);
  const auto billing_type = [&] { return std::string(trim(clerk.text_at({13, 17}, 62))); };

  change_order("GZ-SPRING").press(PAGE_DOWN, PAGE_DOWN);
  ASSERT_EQ(clerk.value("mb_contract"), "GZ-SPRING-02");
  EXPECT_THAT(clerk.row(5), HasSubstr("*** Not in medi"));
  EXPECT_EQ(billing_type(), "Gross (bill commission or markup)");
  // The type carried over from the first record is Gross, which bills 15 percent of 2000 as
  // commission and no markup.
  clerk.fill("vendor_gross", "2000");
  EXPECT_EQ(concat(clerk.value("client_commission"), " ", clerk.value("client_markup")),
            "300.00 0.00");

  clerk.press(CTRL_HOME).fill("media_type", "SMOKE");
  EXPECT_EQ(clerk.field_in_hand(), "media_type");
  EXPECT_EQ(billing_type(), "Gross (bill commission or markup)");
  // A media type that is found brings its own billing type: 10 percent of 2000 is now billed as
  // markup, and the 15 percent commission goes back as a rebate.
  clerk.fill("media_type", "TV");
  EXPECT_EQ(billing_type(), "Rebate (markup of gross less commission)");
  EXPECT_EQ(concat(clerk.value("client_markup"), " ", clerk.value("client_rebate")),
            "200.00 -300.00");
}

TEST_F(BillingScreenTest, AmountsWorkedOutFromARefusedValueFollowItsCorrection) {
  start_order("WV-1");
  // The percent 50x is refused but left standing while the gross changes. The correction to 15
  // equals the percent in use before, yet the net must still be worked out anew: 2000 - 300 =
  // 1700.00.
  enter_placement("TV", "1000").type("50x").press(UP).fill("vendor_gross", "2000");
  clerk.fill("vendor_commission_percent", "15");
  EXPECT_EQ(clerk.value("vendor_net"), "1700.00");

  // Under the billing type Rebate, the rebate of this gross would not fit.
  clerk.press(CTRL_HOME).fill("media_type", "MAGAZINE").fill("vendor_gross", "9000000");
  clerk.press(CTRL_HOME).fill("media_type", "TV").press(ESC).fill("media_type", "MAGAZINE");
  clerk.fill("vendor_gross", "1000");
  EXPECT_EQ(clerk.value("client_rebate"), "0.00");
}

TEST_F(BillingScreenTest, ARefusedAccountIsNotFiledWithALineThatIsNoLongerBilled) {
  start_order("WV-1");
  enter_placement("TV", "1000").fill("billing_account", "1").press(UP);
  // With nothing billed on the line its account is no longer asked for, so the refused 1 could
  // reach the file unnoticed; the last good account, 4200.00, is filed instead.
  clerk.fill("client_net", "0").press(F9);
  EXPECT_EQ(billing("WV-1").net_booking.account, "4200.00");
}

TEST_F(BillingScreenTest, WarnsOfAmountsThatDisagree) {
  start_order("WV-1");
  // The net should be 1000 - 150 = 850.00, so a single cent is enough for the warning.
  enter_placement("TV", "1000").fill("vendor_net", "849.99");
  EXPECT_THAT(clerk.row(23), HasSubstr("vendor gross minus commission does not equal vendor net"));
  clerk.press(ESC).fill("client_net", "849");
  EXPECT_THAT(clerk.row(23), HasSubstr("client net billing does not equal vendor net charge"));
  // Under source A the client net may differ from the vendor net: the clerk moves straight on to
  // the account. The vendor net is put right first so that its own warning does not get in the
  // way.
  clerk.press(ESC, CTRL_HOME).fill("source", "A").fill("vendor_net", "850");
  clerk.fill("client_net", "849");
  EXPECT_EQ(clerk.field_in_hand(), "billing_account");
}

TEST_F(BillingScreenTest, WarnsOfABillingMonthThatIsPastOrFarAhead) {
  start_order("WV-1").fill("media_type", "TV");
  const auto warning_for = [&](const char* month, const char* year) {
    clerk.press(CTRL_HOME).fill("billing_month", month).fill("billing_year", year);
    return std::string(trim(clerk.row(23)));
  };
  EXPECT_EQ(warning_for("2", "26"), "*** Warning: billing date is prior to current date ***");
  EXPECT_EQ(warning_for("3", "26"), "");
  EXPECT_EQ(warning_for("4", "27"), "*** Warning: billing is more than one year in advance. ***");
  EXPECT_EQ(warning_for("3", "27"), "");
  clerk.fill("billing_status", "I");
  EXPECT_EQ(warning_for("2", "26"), "");
}

TEST_F(BillingScreenTest, AccountsAreLookedUpInTheModulesThatAreInstalled) {
  start_order("WV-1");
  enter_placement("TV", "1000").fill("billing_account", "1");
  EXPECT_THAT(clerk.row(19), HasSubstr("0001.00 = *** Not in file ***"));
  clerk.fill("billing_account", "4200").fill("billing_category", "999");
  EXPECT_EQ(clerk.field_in_hand(), "billing_category");

  // With both modules absent there is nothing to look up: the account shows no name and category
  // 999, refused above, lets the clerk go on.
  clerk.handover.ledger_installed = false;
  clerk.handover.prof_reporting_installed = false;
  clerk.start<MediaOrder>();
  start_order("WV-1");
  enter_placement("TV", "1000").fill("billing_account", "1");
  EXPECT_THAT(clerk.row(19), Not(HasSubstr("=")));
  clerk.fill("billing_category", "999");
  EXPECT_EQ(clerk.field_in_hand(), "client_commission");
}

TEST_F(BillingScreenTest, ARecordThatCannotBeLoggedIsNotFiledAndStaysOnTheScreen) {
  start_order("WV-1");
  // Two failures are set, one for the PgDn and one for the first F9, so the last F9 is the first
  // attempt to get through.
  clerk.records.fail("MBLOGUSR", OP_INSERT, STATUS_NOT_FOUND, 2);
  enter_placement("TV", "1000").press(PAGE_DOWN);
  EXPECT_THAT(clerk.row(23), HasSubstr("Error updating Media Billing file...operation not "
                                       "completed.  Press <Esc>."));
  clerk.press(ESC, F9, ESC);
  // The counts are those of the sample. The order itself must not be filed either while its
  // billing record is refused.
  EXPECT_THAT(stored<MediaBillingRecord>(), SizeIs(2));
  EXPECT_THAT(stored<PurchaseOrderRecord>(), SizeIs(4));

  clerk.press(F9);
  EXPECT_THAT(log(), ElementsAre("ADDED WV-1 C"));
  EXPECT_THAT(stored<PurchaseOrderRecord>(), SizeIs(5));
}

TEST_F(BillingScreenTest, NeverWritesOverAnotherWorkstation) {
  start_order("WV-1");
  enter_placement("TV", "1000");
  // The other workstation files WV-1 while the same number is still new on this screen, so the
  // insert meets a duplicate key.
  put_billing(billing("GZ-SPRING-02"), "WV-1");
  clerk.press(PAGE_DOWN);
  EXPECT_THAT(clerk.row(23), HasSubstr("Duplicate key error...Media Billing file not updated."));

  clerk.press(ESC).fill("mb_contract", "GZ-SPRING-02").fill("description", "Mine");
  // This time the record was read before the other workstation changed it. The write has to notice
  // that, leave their version intact and log nothing.
  MediaBillingRecord theirs = billing("GZ-SPRING-02");
  theirs.comments = "Theirs";
  installation.put(theirs);
  clerk.press(PAGE_DOWN);
  EXPECT_THAT(clerk.row(23), HasSubstr("Operation failed due to another workstation."));
  EXPECT_EQ(image_of(billing("GZ-SPRING-02")), image_of(theirs));
  EXPECT_THAT(log(), IsEmpty());
}

TEST_F(BillingScreenTest, AFiledRecordIsReadBackAsAnotherWorkstationLeftIt) {
  start_order("WV-1");
  enter_placement("TV", "1000");
  bool has_read_back = false;
  // The hook steps in when the program first reads from MBMASTER, which is just after its own
  // insert, since WV-1 can already be found. Returning no status lets the read go ahead, and it
  // picks up the altered comment.
  clerk.records.interfere = [&](const FileCallBlock& call) -> std::optional<FileStatus> {
    if (call.file_name == "MBMASTER" && call.operation == OP_GET_EQUAL && !has_read_back) {
      has_read_back = true;
      MediaBillingRecord theirs = billing("WV-1");
      theirs.comments = "Theirs";
      installation.put(theirs);
    }
    return std::nullopt;
  };
  clerk.fill("comments", "Mine");
  ASSERT_TRUE(has_read_back);
  EXPECT_EQ(clerk.value("comments"), "Theirs");

  clerk.fill("description", "Moved").press(F9);
  const MediaBillingRecord both = billing("WV-1");
  EXPECT_EQ(concat(trim(both.description_lines[0]), trim(both.comments)), "MovedTheirs");
  const std::vector<MediaBillingLogRecord> entries = stored<MediaBillingLogRecord>();
  // One entry for the record added and a pair for the later change.
  ASSERT_THAT(entries, SizeIs(3));
  EXPECT_EQ(entries[1].billing.comments, "Theirs") << "the record as it was read back";
}

TEST_F(BillingScreenTest, ABilledRecordThatCannotBeFiledCanBeReadAfresh) {
  change_order("GZ-SPRING").fill("estimate", "5").fill("description", "Mine");
  MediaBillingRecord theirs = billing("GZ-SPRING-01");
  theirs.comments = "Theirs";
  installation.put(theirs);
  // The write fails because the record has changed since it was read. The clerk is put at the MB
  // contract, a field that a billed record otherwise skips.
  clerk.press(PAGE_DOWN, ESC);
  ASSERT_EQ(clerk.field_in_hand(), "mb_contract");

  // Typing another number and then the old one makes the program read the record again, so the
  // next F9 builds on the other workstation's comment. The estimate typed at the start survives
  // all this.
  clerk.fill("mb_contract", "X").press(UP).fill("mb_contract", "GZ-SPRING-01");
  clerk.fill("description", "Mine").press(F9);
  const MediaBillingRecord both = billing("GZ-SPRING-01");
  EXPECT_EQ(concat(trim(both.description_lines[0]), trim(both.comments)), "MineTheirs");
  EXPECT_EQ(installation.find<PurchaseOrderRecord>("GAZT", "GZ-SPRING").estimate.number(), 5);
}

TEST_F(BillingScreenTest, ADeleteOffersEachRecordOfTheContract) {
  // A third record whose MB contract lies outside GZ-SPRING; it must be neither offered nor
  // deleted.
  put_billing(billing("GZ-SPRING-02"), "GZ-SUMMER");
  clerk.records.fail("MBLOGUSR", OP_INSERT, STATUS_NOT_FOUND);
  clerk.press(F4, F9, F3).type("y");
  EXPECT_THAT(clerk.row(24), HasSubstr("Press <Esc> to keep this Media Billing record"));
  // Enter asks for the delete, which fails at the log, and Esc clears the message. Only the next
  // Enter deletes the first record; the Esc after that keeps the second.
  clerk.press(ENTER, ESC);
  EXPECT_THAT(clerk.row(4), HasSubstr("GZ-SPRING-01")) << "a failed delete is offered again";
  clerk.press(ENTER);
  EXPECT_THAT(clerk.row(4), HasSubstr("GZ-SPRING-02"));
  clerk.press(ESC);

  EXPECT_THAT(log(), ElementsAre("DELETED GZ-SPRING-01 C"));
  // GZ-SPRING-02, which was kept, and GZ-SUMMER remain, while the order itself is gone.
  EXPECT_THAT(stored<MediaBillingRecord>(), SizeIs(2));
  EXPECT_THAT(stored<PurchaseOrderRecord>(), SizeIs(3));
}

}  // namespace
}  // namespace zemlo
