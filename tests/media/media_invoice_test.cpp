#include "programs/media_invoice/media_invoice.h"

#include "programs/media_order/media_order.h"
#include "tests/media/media_test.h"

namespace zemlo {
namespace {

class MediaInvoiceTest : public MediaTest {
 protected:
  void SetUp() override { clerk.start<MediaInvoice>(); }

  // With 15% commission, a gross of 2000 is what the sample's order expects.
  static Clerk& start_invoice(Clerk& who, std::string_view contract = "GZ-SPRING",
                              std::string_view gross = "2000") {
    // 2000 less 300 is 1700.00, the net that was ordered, so by default no warning comes up. A
    // test that passes another contract or gross has to press ENTER past the warning first.
    who.press(F1).fill("vendor_code", "GAZT").fill("invoice_number", "G-1");
    who.fill_date("invoice_date", "03-10-26").fill("gross_amount", gross);
    return who.fill("client", "BOLT").fill("contract", contract);
  }

  // Stores a copy of GZ-SPRING-02 under another key, changing just its source and its gross.
  void put_placement(std::string_view mb_contract, const char* source, const char* gross) {
    MediaBillingRecord record = billing("GZ-SPRING-02");
    record.source = source;
    record.vendor_gross.store_right(gross);
    put_billing(record, mb_contract);
  }

  // The postings as whole record images, in the order in which the file returns them.
  std::vector<std::string> postings() {
    std::vector<std::string> images;
    for (const auto& posting : stored<PayablesCrossReferenceRecord>()) {
      images.emplace_back(image_of(posting));
    }
    return images;
  }
};

TEST_F(MediaInvoiceTest, ShowsItsFormAndNeedsMediaBilling) {
  EXPECT_TRUE(form_is_sound(clerk));
  clerk.handover.media_billing_installed = false;
  clerk.start<MediaInvoice>();
  EXPECT_THAT(clerk.row(25), HasSubstr("Cannot accept Media Invoices without Media Billing"));
  clerk.press(ESC);
  EXPECT_EQ(clerk.launcher.started, "QUENTARO");
}

TEST_F(MediaInvoiceTest, AnOrderIsInvoicedAndSettled) {
  clerk.start<MediaOrder>().press(F1).fill("vendor_code", "GAZT").fill("client", "BOLT");
  clerk.fill("contract", "GZ-AUTUMN-1").fill_date("date", "03-01-26").fill("estimate", "850");
  // Fills one billing record of the order. Passing the comments at the end brings up the next
  // blank one, so calls can follow each other directly.
  const auto place = [&](const char* mb_contract, const char* media_type, const char* gross) {
    clerk.fill("mb_contract", mb_contract).fill("media_type", media_type);
    clerk.fill("billing_month", "3").fill("billing_year", "26").fill("description", "Spot");
    clerk.fill("vendor_gross", gross).fill("comments", "");
  };
  // The first record is a placeholder at zero; the other two make 1000, which less 15% is the
  // estimate of 850.
  place("GZ-AUTUMN-1", "RADIO", "0");
  place("GZ-AUTUMN-1A", "TV", "600");
  place("GZ-AUTUMN-1B", "MAGAZINE", "400");
  clerk.press(F9);

  // The clerk pages past the first record without touching it and marks only the other two as I.
  start_invoice(clerk.start<MediaInvoice>(), "GZ-AUTUMN-1", "1000").press(PAGE_DOWN);
  clerk.fill("source", "I").press(PAGE_DOWN).fill("source", "I").press(F9);

  for (const char* mb_contract : {"GZ-AUTUMN-1", "GZ-AUTUMN-1A", "GZ-AUTUMN-1B"}) {
    const MediaBillingRecord record = billing(mb_contract);
    EXPECT_EQ(concat(record.source, trim(record.invoice_number)), "IG-1") << mb_contract;
  }
  EXPECT_EQ(
      image_of(stored<UnpostedInvoiceRecord>().at(0)),
      fit("MGAZTHarbor Gazette", 105) +
          fit("G-1       H031026040926 2.00032026     850.00Y2000.005200.00     850.00", 311) +
          "BOLTGZ-AUTUMN-1           1000.0015.00");
  // These records had not been billed before, so converting them posts nothing.
  EXPECT_THAT(postings(), IsEmpty());
}

TEST_F(MediaInvoiceTest, WarnsWhenTheOrderIsMissingOrForAnotherAmount) {
  // 1000 less 15% is 850.00, half of what was ordered.
  start_invoice(clerk, "GZ-SPRING", "1000");
  EXPECT_THAT(clerk.row(22), HasSubstr("Warning: net amount ordered was     1700.00"));
  EXPECT_EQ(trim(clerk.row(23)), "Press <Enter> to continue....");
  clerk.press(ENTER, UP).fill("contract", "GZ-NONE");
  EXPECT_THAT(clerk.row(22), HasSubstr("cannot find a matching open A/P Media Insertion/Contract"));
  // The first ENTER passes the warning. With the second, the invoice is filed without a billing
  // record, so the log stays empty.
  clerk.press(ENTER, ENTER);
  EXPECT_THAT(stored<UnpostedInvoiceRecord>(), SizeIs(1));
  EXPECT_THAT(log(), IsEmpty());
}

TEST_F(MediaInvoiceTest, ANewBillingRecordTakesTheInvoicesAmounts) {
  start_invoice(clerk, "GZ-NEW", "1000").press(ENTER).fill("mb_contract", "GZ-NEW-1");
  // The new record starts from the invoice: 1000.00 gross, 150.00 commission and 850.00 net.
  EXPECT_EQ(clerk.row(11),
            " Vendor gross     1000.00 - comm. (at 15.00%)     150.00 = net     850.00");
  clerk.fill("media_type", "TRANSIT").fill("billing_month", "3").fill("billing_year", "27");
  EXPECT_THAT(clerk.row(23), HasSubstr("more than one year in advance"));
  // 935.00 is the net of 850.00 and a markup of a tenth of it, 85.00.
  EXPECT_EQ(clerk.row(19), "    Total billin    935.00");
  clerk.fill("description", "Buses").press(F9);
  // The source was not typed; a record added from an invoice starts out as I.
  EXPECT_THAT(log(), ElementsAre("ADDED GZ-NEW-1 I"));
  EXPECT_EQ(billing("GZ-NEW-1").invoice_number, "G-1");
}

// Its ten places begin under the rebate, where the label ends, and are printed blanks and all.
TEST_F(MediaInvoiceTest, ShowsTheTotalBillingInTheTenPlacesOfItsPicture) {
  start_invoice(clerk, "GZ-NEW", "1000").press(ENTER).fill("mb_contract", "GZ-NEW-1");
  clerk.fill("media_type", "RADIO").fill("billing_month", "3").fill("billing_year", "26");
  clerk.fill("source", "A").fill("description", "Spots");
  // Up to the account name line, which may show the net amount's account.
  const auto total_line = [&] { return clerk.text_at({19, 1}, 28); };
  for (const auto& [client_net, total] :
       {std::pair{"1234567.89", "1234567.89"}, {"5", "      5.00"}, {"-0.5", "     -0.50"}}) {
    clerk.fill("client_net", client_net).press(UP);
    EXPECT_EQ(total_line(), concat("    Total billin", total)) << client_net;
  }

  // The closed type adds the commission and a markup of 10% to the client net.
  clerk.press(CTRL_HOME).fill("media_type", "MAGAZINE").fill("vendor_gross", "9999999.99");
  // The gross comes back as net plus commission, and a tenth of it, 1000000.00, is added. That
  // makes eleven characters, one more than the ten places, and all of them are shown.
  EXPECT_EQ(total_line(), "    Total billin10999999.99");
  clerk.press(UP).fill("vendor_gross", "1000");
  // The shorter total must also wipe the eleventh character that the one before it left behind.
  EXPECT_EQ(total_line(), "    Total billin   1100.00");
}

TEST_F(MediaInvoiceTest, PassingThePresetCommissionKeepsTheInvoicesNet) {
  start_invoice(clerk, "GZ-NEW", "1000").press(ENTER, PAGE_UP).fill("commission_percent", "5");
  clerk.fill("contract", "GZ-NEW").press(ENTER).fill("mb_contract", "GZ-NEW-1");
  clerk.fill("media_type", "RADIO").fill("billing_month", "3").fill("billing_year", "26");
  clerk.fill("description", "Spots").press(F9);
  // 5% off 1000 would leave 950. The billing record has 850, the net from the preset 15%.
  EXPECT_EQ(billing("GZ-NEW-1").vendor_net.number(), 850);
}

TEST_F(MediaInvoiceTest, ABilledRecordDoesNotLockTheMbContractOfAnotherContract) {
  put_placement("GZ-SUMMER-01", "C", "5.00");
  for (const char* contract : {"GZ-SUMMER", "GZ-NONE"}) {
    // The clerk first lands on the billed record of GZ-SPRING, where the key is closed, and then
    // goes back to name another contract. That lock must not carry over to the new contract.
    start_invoice(clerk.start<MediaInvoice>()).press(PAGE_UP).fill("contract", contract);
    EXPECT_EQ(clerk.press(ENTER).field_in_hand(), "mb_contract") << contract;
  }
}

TEST_F(MediaInvoiceTest, AConversionTakesTheInvoiceNumberAsLastTyped) {
  // The record is marked while the invoice is still G-1, and the number changes before anything is
  // filed.
  start_invoice(clerk).fill("source", "I").press(PAGE_UP).fill("invoice_number", "G-2");
  // From the comments, UP goes straight to the contract, passing over the converted record's other
  // fields.
  EXPECT_EQ(clerk.go_to("comments").press(UP).field_in_hand(), "contract");
  clerk.press(F9);
  EXPECT_EQ(billing("GZ-SPRING-01").invoice_number, "G-2");
  // The posting has to carry the new number too, since it is written with the same filing.
  EXPECT_THAT(postings(), ElementsAre(HasSubstr(" 850.00BOLT00077031226G-2 ")));
}

TEST_F(MediaInvoiceTest, UnbalancedDebitsLeadBackToTheFirstPage) {
  // One cent short of the 1700.00 credited is enough to stop the filing.
  start_invoice(clerk).press(PAGE_UP).fill("debit_amount", "1699.99").press(F9);
  EXPECT_THAT(clerk.row(16), HasSubstr("DEBITS DON'T EQUAL CREDITS"));
  EXPECT_EQ(clerk.field_in_hand(), "debit_amount");
  EXPECT_THAT(stored<UnpostedInvoiceRecord>(), IsEmpty());

  clerk.fill("debit_amount", "1700").press(F9);
  EXPECT_THAT(stored<UnpostedInvoiceRecord>(), SizeIs(1));
  EXPECT_THAT(log(), SizeIs(2)) << "the first record took the invoice number, once";
}

// The vendor's own name stands for the payee, until the invoice is on its way to the file.
TEST_F(MediaInvoiceTest, AnInvoiceOnItsWayToTheFileOpensItsPayeeName) {
  start_invoice(clerk);
  ASSERT_FALSE(clerk.field("payee_name").can_be_entered());
  // The insertion is refused as a duplicate, which keeps the invoice on the form at the moment
  // when it was ready to be stored.
  clerk.records.fail("APINVUSR", OP_INSERT, STATUS_DUPLICATE_KEY);
  clerk.press(F9);
  EXPECT_THAT(clerk.row(25), HasSubstr("Record already exists."));
  EXPECT_TRUE(clerk.field("payee_name").can_be_entered());
}

TEST_F(MediaInvoiceTest, AChangeKeepsTheCommissionUntilTheVendorChanges) {
  // The 5 replaces the preset rate of 15 and is stored with the invoice.
  start_invoice(clerk).press(PAGE_UP).fill("commission_percent", "5").press(F9, ESC);
  clerk.press(F4).fill("contract", "GZ-SPRING").press(F2, F10);
  EXPECT_EQ(clerk.value("vendor_code"), "GAZT");
  EXPECT_EQ(clerk.value("commission_percent"), "05.00");
  // A different vendor brings the preset 15.00 back, and the net is again 2000 less 300.
  clerk.press(UP).fill("vendor_code", "WAVE");
  EXPECT_EQ(clerk.value("commission_percent"), "15.00");
  EXPECT_EQ(clerk.value("amount"), "1700.00");
}

TEST_F(MediaInvoiceTest, AnUpdateFindsTheBillingRecordsOfThePostedInvoice) {
  // Gives the posted invoice W-88 a billing record with another client, so that FERN on the form
  // shows where the client came from.
  MediaBillingRecord record = billing("GZ-SPRING-02");
  record.client_code = "FERN";
  put_billing(record, "WV-AUTUMN-1");
  clerk.press(F1).fill("vendor_code", "DESK").fill("invoice_number", "D-310");
  // A posted agency invoice is refused here, and the clerk can go back and name another one.
  EXPECT_THAT(clerk.row(22), HasSubstr("*** A/P Master is Agency. Cannot update it."));

  clerk.press(UP).fill("vendor_code", "WAVE").fill("invoice_number", "W-88");
  EXPECT_THAT(clerk.row(19), HasSubstr("FERN Fernhill Garden Centers"));
  clerk.fill("gross_amount", "100").go_to("contract").press(ENTER, ENTER);
  EXPECT_EQ(clerk.value("mb_contract"), "WV-AUTUMN-1");
}

// Another program may have written the posted invoice's dates with a blank before a single digit.
TEST_F(MediaInvoiceTest, ACopiedInvoiceIsStoredAsATypedOneWouldBe) {
  auto posted = installation.find<PostedInvoiceRecord>("WAVE", "W-88");
  posted.terms.invoice_date = record_from<Date>(" 3 126");
  posted.terms.due_date = record_from<Date>(" 4 126");
  installation.put(posted);
  clerk.press(F1).fill("vendor_code", "WAVE").fill("invoice_number", "W-88");
  clerk.fill("gross_amount", "100").press(F9, ENTER);
  const UnpostedInvoiceRecord copy = stored<UnpostedInvoiceRecord>().at(0);
  // Both dates were copied from the posted invoice without being retyped; " 3 126" has become
  // 030126.
  EXPECT_EQ(concat(image_of(copy.terms.invoice_date), image_of(copy.terms.due_date)),
            "030126040126");
}

TEST_F(MediaInvoiceTest, PostsOnlyTheConversionOfARecordThatWasBilled) {
  MediaBillingRecord billed = billing("GZ-SPRING-01");
  // Each copy misses one of the two signs of having been billed: this one keeps the reference but
  // has status B, and the next has its reference cleared.
  MediaBillingRecord unbilled = billed;
  unbilled.status = "B";
  put_billing(unbilled, "GZ-SPRING-02");
  billed.mb_reference.clear();
  put_billing(billed, "GZ-SPRING-03");

  start_invoice(clerk).fill("source", "X").fill("source", "I").press(PAGE_DOWN);
  clerk.fill("source", "I").press(PAGE_DOWN).fill("source", "I").press(PAGE_DOWN);
  clerk.fill("source", "A").press(F9);
  // All three were converted, but just GZ-SPRING-01 had both the status and the reference.
  EXPECT_THAT(postings(),
              ElementsAre("M     850.00BOLT00077031226G-1       GAZTGZ-SPRING-01      M"));
}

TEST_F(MediaInvoiceTest, AConversionIsPostedOnceWithTheFilingThatStoresIt) {
  // The client net is changed along with the source. The posting below still has 850.00 and not
  // the 800.
  start_invoice(clerk).fill("source", "A").fill("client_net", "800");
  // One conversion makes three writes: the billing record, its log and the posting. Failing them
  // in turn shows that they stand or fall together, with the record still at C and nothing posted.
  for (const auto& [file, operation] :
       {std::pair{"MBMASTER", OP_UPDATE}, {"MBLOGUSR", OP_INSERT}, {"APXREF", OP_INSERT}}) {
    clerk.records.fail(file, operation, STATUS_NOT_FOUND);
    clerk.press(PAGE_DOWN);
    EXPECT_THAT(clerk.row(23), HasSubstr("Error updating Media Billing file")) << file;
    EXPECT_EQ(billing("GZ-SPRING-01").source, "C");
    EXPECT_THAT(postings(), IsEmpty());
    clerk.press(ESC);
  }
  // The conversion is still on the form after the failures. It now goes through, and the log has
  // one pair of lines with no trace of the earlier attempts.
  clerk.press(F9);
  EXPECT_THAT(log(), ElementsAre("CHANGED GZ-SPRING-01 C", "CHG TO GZ-SPRING-01 A"));
  EXPECT_THAT(postings(), ElementsAre(HasSubstr(" 850.00BOLT")));
}

TEST_F(MediaInvoiceTest, TwoWorkstationsPostingToOneKeyLoseNoAmount) {
  // Both records were billed alike, so the two conversions add to one posting.
  put_billing(billing("GZ-SPRING-01"), "GZ-SPRING-02");
  Clerk other(installation);
  other.settings.user_code = "TWO";
  start_invoice(other.start<MediaInvoice>()).fill("mb_contract", "GZ-SPRING-02");
  other.fill("source", "I");
  start_invoice(clerk).fill("source", "I");

  // Requires every call on APXREF by this clerk to be inside a transaction. An amount read outside
  // one could be out of date by the time the sum is written.
  clerk.records.interfere = [&](const FileCallBlock& call) -> std::optional<FileStatus> {
    EXPECT_TRUE(call.file_name != "APXREF" || clerk.records.in_transaction());
    return std::nullopt;
  };
  other.press(F9);
  clerk.press(F9);
  // 850.00 from each workstation makes one posting of 1700.00; if the later one had overwritten
  // the earlier, it would read 850.00.
  EXPECT_THAT(postings(), ElementsAre(HasSubstr(" 1700.00BOLT")));
}

TEST_F(MediaInvoiceTest, WithoutPayablesNothingIsPosted) {
  clerk.handover.payables_installed = false;
  start_invoice(clerk.start<MediaInvoice>()).fill("source", "I").press(F9);
  // The conversion itself does not depend on payables, so the record still becomes I.
  EXPECT_EQ(billing("GZ-SPRING-01").source, "I");
  EXPECT_THAT(postings(), IsEmpty());
}

TEST_F(MediaInvoiceTest, SettlesTheLastContractRecordOfEachGroup) {
  struct Placement {
    const char* mb_contract;
    const char* source;
    const char* gross;
    // The source expected after filing, the same as before where the record must be left alone.
    const char* settled;
  };
  const std::initializer_list<Placement> placements{
      {"GZ-SPRING-A1", "C", "0.00", "A"}, {"GZ-SPRING-A2", "I", "5.00", "I"},
      {"GZ-SPRING-A3", "A", "5.00", "A"}, {"GZ-SPRING-B1", "C", "0.00", "C"},
      {"GZ-SPRING-B2", "I", "5.00", "I"}, {"GZ-SPRING-B3", "C", "0.01", "C"},
      {"GZ-SPRING-C1", "C", "0.00", "C"}, {"GZ-SPRING-C2", "C", "0.00", "I"},  // ends the file
      {"GZ-OTHER", "C", "0.00", "C"},
  };
  for (const Placement& each : placements) put_placement(each.mb_contract, each.source, each.gross);
  start_invoice(clerk).press(F9);
  for (const Placement& each : placements) {
    EXPECT_EQ(billing(each.mb_contract).source, each.settled) << each.mb_contract;
  }
}

TEST_F(MediaInvoiceTest, SettlingStopsAtAFailedFilingAndCanBeRepeated) {
  start_invoice(clerk).press(PAGE_DOWN, PAGE_DOWN);
  // Stored after the clerk has paged through the contract, so it is left to the settling step in
  // the filing.
  put_placement("GZ-SPRING-A1", "C", "0.00");
  // The update fails every time, so a retry inside the program cannot hide the conflict.
  clerk.records.fail("MBMASTER", OP_UPDATE, STATUS_CONFLICT, WatchedRecords::ALWAYS);
  clerk.press(F9);
  EXPECT_THAT(clerk.row(23), HasSubstr("Operation failed due to another workstation."));
  clerk.press(ESC);
  EXPECT_EQ(clerk.field_in_hand(), "comments");
  // Settling comes before the invoice is stored, so a failure there leaves no invoice behind and
  // F9 can simply be pressed again.
  EXPECT_THAT(stored<UnpostedInvoiceRecord>(), IsEmpty());

  clerk.records.stop_failing();
  clerk.press(F9);
  EXPECT_EQ(billing("GZ-SPRING-A1").source, "I");
  EXPECT_THAT(stored<UnpostedInvoiceRecord>(), SizeIs(1));
}

TEST_F(MediaInvoiceTest, ReadsOnlyTheKeyRangeOfTheContract) {
  const MediaBillingRecord model = billing("GZ-SPRING-02");
  // Fifty records sort before the contract's keys and fifty after them. A search that started too
  // early or ran on too far would show up in the count of reads.
  for (int number = 0; number < 50; ++number) {
    for (const char* contract : {"AA-", "ZZ-"}) put_billing(model, contract + two_digits(number));
  }
  start_invoice(clerk).press(PAGE_DOWN, PAGE_DOWN, F9, ESC);
  clerk.press(F4, F9, F3).type("y").press(ENTER, ENTER);
  EXPECT_THAT(stored<UnpostedInvoiceRecord>(), IsEmpty());
  // Deleting the invoice took the contract's own records with it and left the hundred neighbors.
  EXPECT_THAT(stored<MediaBillingRecord>(), SizeIs(100));
  // The limit covers entering, filing, finding and deleting together; one pass through the whole
  // file would already take more than a hundred reads.
  EXPECT_LT(clerk.records.take_reads("MBMASTER"), 25);
}

}  // namespace
}  // namespace zemlo
