// The rules of the billing form, as the invoice program shows them.
#include "programs/prod_billing/shorthand.h"
#include "tests/production/production_test.h"

namespace zemlo {
namespace {

class BillingRulesTest : public ProductionTest {
 protected:
  // Each test begins on an empty billing form for invoice A-1, which is for 100 and names order 7.
  void SetUp() override { save_invoice("A-1", "100", {"7"}).press(F1); }

  // Back from the billing form to a new record of it.
  Clerk& start_over() { return clerk.press(ESC, F1); }
};

TEST_F(BillingRulesTest, MarkupComesFromTheMostParticularRate) {
  // Each row gives client, job, category and net amount, then the markup expected. At 17.65
  // percent, 123.45 gives 21.789, shown as 21.79. Half a cent goes to the greater number whatever
  // the sign: 12.345 becomes 12.35, but -12.345 becomes -12.34.
  const std::array<std::array<const char*, 5>, 6> cases{{
      {"BOLT", "101", "110", "123.45", "21.79"},  // the category's
      {"BOLT", "102", "110", "123.45", "12.35"},  // the job's, and a half cent goes up
      {"BOLT", "102", "110", "-123.45", "-12.34"},
      {"FERN", "201", "110", "123.45", "18.52"},  // agreed for the client
      {"FERN", "201", "120", "123.45", "6.17"},   // agreed for the job
      {"FERN", "201", "510", "123.45", ""},
  }};
  for (const auto& [client, job, category, net, markup] : cases) {
    name_job(client, job, category).fill("net", net);
    EXPECT_EQ(clerk.value("markup"), markup) << client << job << category;
    start_over();
  }
}

TEST_F(BillingRulesTest, ATypedMarkupStandsUntilTheNetAmountChanges) {
  // After an Add a new form stays open, so Esc is needed to reach the list. A Change goes back to
  // the list by itself, which is why F2 can follow F9 directly below.
  name_job("BOLT", "101").fill("net", "100").fill("markup", "5").press(F9, ESC);
  clerk.press(F2).fill("status", "H").press(F9);
  EXPECT_EQ(last_billing().markup_amount.number(), 5);
  clerk.press(F2).fill("net", "200").press(F9);
  // The new net amount brings the rate back: 17.65 percent of 200 is 35.30, and the typed 5 is
  // gone.
  EXPECT_EQ(last_billing().markup_amount, "    35.30");
}

TEST_F(BillingRulesTest, RefusesANetAmountWhoseMarkupDoesNotFit) {
  // At 200 percent, 999999 gives 1999998.00. That takes ten characters, and a record holds the
  // markup in nine.
  installation.put(MarkupRateRecord{
      .level = "3", .client_code = "BOLT", .billing_category = "110", .markup_percent = "200.00"});
  name_job("BOLT", "101").fill("net", "999999").press(ENTER);
  EXPECT_EQ(clerk.field_in_hand(), "net");
}

TEST_F(BillingRulesTest, RefusesCategoriesOutsideTheRangesOrNotOnFile) {
  name_job("BOLT", "101", "950");
  EXPECT_EQ(clerk.field_in_hand(), "category");
  clerk.fill("category", "499");
  EXPECT_THAT(clerk.row(5), HasSubstr("** Not a billing category"));
  // The reporting category has rules of its own: 4 falls in a reserved range, while 101 lies
  // outside it but has no record.
  clerk.fill("category", "110").fill("net", "1").fill("net_reporting", "4");
  EXPECT_EQ(clerk.row(23), "4-99 reserved");
  clerk.fill("net_reporting", "101");
  EXPECT_EQ(clerk.row(23), "101 *** Not in file ***");
  EXPECT_EQ(clerk.field_in_hand(), "net_reporting");
}

TEST_F(BillingRulesTest, AccountsAndKindCodeFollowAChange) {
  installation.put(BillingCategoryRecord{.code = "520", .net_account = "4200.00"});
  clerk.handover.prof_reporting_installed = false;
  // SetUp opened its invoice before the setting was changed, so another one is saved to start
  // under the new setting.
  save_invoice("A-2", "100").press(F1);
  name_job("BOLT", "101").fill("net", "100").press(F9, ESC);
  // Joins the two code characters, both accounts and the markup of the last record, so that one
  // comparison covers all that has to change together.
  const auto booking = [&] {
    const Billing record = last_billing();
    return concat(record.kind_code, record.quote_mark, " ", record.net_account, " ",
                  record.markup_account, " ", trim(record.markup_amount));
  };
  EXPECT_EQ(booking(), "35 4100.00 4110.00 17.65");
  clerk.press(F2).fill("category", "520").press(F9);
  // Category 520 has no markup: the first code digit drops from 3 to 2, and the markup account and
  // amount are emptied. The blanks are that empty account between its separators.
  EXPECT_EQ(booking(), "25 4200.00         ");
  clerk.press(F2).fill("source", "Q").press(F9);
  // As a quote the record is booked to the quote account on both sides, whatever its category, and
  // the second digit turns from 5 to 2.
  EXPECT_EQ(booking(), "22 2300.00 2300.00 ");
}

TEST_F(BillingRulesTest, AQuoteMarksItsJobAndLaterPurchasesAreAppliedToIt) {
  name_job("BOLT", "101").fill("source", "Q").fill("net", "100").fill("status", "C");
  // A quote can't be given status C, so the clerk is kept in the field until B is typed.
  EXPECT_EQ(clerk.field_in_hand(), "status");
  clerk.fill("status", "B");
  EXPECT_EQ(clerk.field_in_hand(), "markup_reporting");
  clerk.press(F9);
  EXPECT_EQ(last_reporting_categories(), "100/110");
  EXPECT_EQ(installation.find<JobRecord>("BOLT", "0101").quote_flag, "Y");

  name_job("BOLT", "101").press(ENTER);
  // The quote just saved makes A the status offered for the next record of this job.
  EXPECT_EQ(clerk.text_at({18, 27}, 16), "A Apply to Quote");
  clerk.press(CTRL_HOME).fill("category", "120").fill("net", "1").fill("status", "A");
  // The quote was for category 110. Under 120 a typed A is refused.
  EXPECT_EQ(clerk.field_in_hand(), "status");
}

TEST_F(BillingRulesTest, AQuoteWithoutMarkupCanBeTurnedIntoAPurchase) {
  name_job("BOLT", "101", "510").fill("source", "Q").press(UP).fill("source", "V");
  clerk.fill("net", "1").press(F9);
  ASSERT_EQ(log_actions(), "A");
  // The source was Q for a moment before it was saved as V. Nothing of that is left: the markup
  // reporting category is blank and not 004.
  EXPECT_EQ(last_reporting_categories(), "100/   ");

  clerk.press(ESC, F2).fill("source", "Q").press(F9);
  EXPECT_EQ(last_reporting_categories(), "100/004");
  clerk.press(F2).fill("source", "V").press(F9);
  // Turning the quote back into a purchase clears the 004 that the quote had been given.
  EXPECT_EQ(last_reporting_categories(), "100/   ");
}

TEST_F(BillingRulesTest, AChangeKeepsAMarkupThatWasGivenElsewhereInACategoryWithoutOne) {
  Billing freight = billing("00008", "100.00");
  freight.billing_category = "510";
  freight.kind_code = "2";
  freight.markup_amount = "     5.00";
  freight.net_reporting_category = "100";
  freight.markup_reporting_category = "110";
  installation.put(freight);
  save_invoice("A-2", "100", {"8"}).press(F2).fill("source", "V").press(F9);
  // Category 510 has no markup, and a net amount typed under it gives none. This Change touches
  // just the source, so the 5.00 already on the record stays.
  EXPECT_EQ(concat(last_billing().source, last_billing().markup_amount), "V     5.00");
}

TEST_F(BillingRulesTest, RefusesQuotesWhereTheyCannotBeBilled) {
  name_job("BOLT", "106").fill("source", "Q");
  EXPECT_EQ(words(23), "Can't have quotes on speculative jobs.");
  clerk.press(ESC).type("V").press(CTRL_HOME).fill("job", "101").fill("source", "Q");
  EXPECT_EQ(clerk.field_in_hand(), "po_number");  // the refusal went with the job
  clerk.press(CTRL_HOME).fill("job", "103");
  EXPECT_EQ(words(23), "***Warning Job has been set for final billing.");
  clerk.fill("source", "Q");
  EXPECT_THAT(clerk.row(20), HasSubstr("Press a key and change."));
  // Job 103 is open to other records with a warning, but a quote is refused, and any key puts the
  // clerk back at the source.
  EXPECT_EQ(clerk.press(SPACE).field_in_hand(), "source");

  // The invoice program keeps the control record it started with, so a new invoice has to be
  // opened before the missing quote account is noticed.
  change_control([](auto& control) { control.quote_account.clear(); });
  save_invoice("A-2", "100").press(F1);
  name_job("FERN", "201", "510").fill("source", "Q");
  EXPECT_EQ(clerk.field_in_hand(), "source");
  EXPECT_EQ(clerk.value("status"), "H");  // the rate file's, until a source is accepted
  EXPECT_EQ(clerk.fill("source", "V").value("status"), "B");
}

TEST_F(BillingRulesTest, ANegativeQuoteTakesBackNoMoreThanIsLeft) {
  // What is left under order 7 is 0.10 + 0.20 + 40.00 = 40.30. The billed quote counts for its
  // 100.00 less the 60.00 in its description. The held 900.00 and the quotes of orders 6 and 8 do
  // not count.
  Billing billed = quote("00007", "100.00", "D");
  billed.description_text = "    60.00";
  for (const Billing& record :
       {quote("00006", "900.00"), quote("00007", "0.10"), billed, quote("00008", "900.00"),
        quote("00007", "0.20"), quote("00007", "900.00", "H")}) {
    installation.put(record);
  }
  name_job("BOLT", "102").fill("source", "Q").fill("po_number", "7").fill("net", "-40.31");
  EXPECT_EQ(words(25), "WARNING: After billing the balance will be less then zero.  Press <ESC>.");
  // The net amount now just fits, but the markup worked out from it is negative too and has
  // nothing to be taken from. Typing a markup of 0 gets the record through.
  clerk.press(ESC).fill("net", "-40.30").press(ENTER);
  EXPECT_THAT(clerk.row(25), HasSubstr("less then zero"));  // no markup was quoted
  clerk.press(ESC).fill("markup", "0").press(F9);
  EXPECT_EQ(last_billing().net_amount, "   -40.30");

  // A Change leaves the record's own amount out of the balance.
  clerk.press(ESC, F2, F9);
  // The record has already used up the 40.30. Were it counted against itself, this Change would
  // ask for the same amount again and be refused.
  EXPECT_EQ(log_actions(), "AFT");

  // Under a number without quotes there is no markup to take back, whatever the last balance was.
  Billing marked_up = quote("00007", "1.00");
  marked_up.markup_amount = "    50.00";
  installation.put(marked_up);
  clerk.press(F1);
  name_job("BOLT", "102").fill("source", "Q").fill("po_number", "7").fill("net", "-1").press(F9);
  ASSERT_EQ(log_actions(), "AFTA");
  // The last balance had a markup of 50.00 under order 7. This record names no order, so even -1
  // is too much.
  name_job("BOLT", "102").fill("source", "Q").fill("net", "0").fill("markup", "-1");
  EXPECT_THAT(clerk.row(25), HasSubstr("less then zero"));
}

TEST_F(BillingRulesTest, ACancelledRecordTakesAReason) {
  name_job("BOLT", "101").fill("net", "1").fill("status", "O");
  EXPECT_EQ(words(23), "Status can be 'O' (open) only if source is 'P' (PO) ..press <Esc>...");
  clerk.press(ESC).fill("status", "C").fill("cancel_reason", "XX");
  EXPECT_EQ(clerk.row(23), "Invalid code !");
  clerk.fill("cancel_reason", "du");
  // The code is found although it was typed in lower case, and it is stored in capitals.
  EXPECT_EQ(clerk.row(23), "Entered twice");
  const auto reporting = [&] {
    const Billing record = last_billing();
    return concat(record.net_reporting_category, record.markup_reporting_category,
                  record.cancel_reason);
  };
  clerk.press(F9);
  // A cancelled record is reported under 190 and has no markup category. Going back to B restores
  // 100 and 110 and clears the reason.
  EXPECT_EQ(reporting(), "190   DU");
  clerk.press(ESC, F2).fill("status", "B").press(F9);
  EXPECT_EQ(reporting(), "100110  ");
}

TEST_F(BillingRulesTest, PointsOutDatesAndPeriodsOtherThanThePresent) {
  // The clock of these tests stands at 03-15-26, so the next day is already in the future.
  name_job("BOLT", "101").fill_date("date", "03-16-26");
  EXPECT_THAT(clerk.row(10), HasSubstr("03-16-26 **Future date**"));
  struct Case {
    const char* month;
    const char* text;
    int beeps;
    const char* next;
  };
  for (const Case& each :
       {Case{"02", "Previous period !", 1, "period_year"}, Case{"03", "", 0, "description"},
        Case{"04", "Future period", 0, "description"},
        Case{"05", "Future period", 1, "description"}}) {
    // Reading the beeps also clears them, so the count below is for this period alone.
    clerk.press(CTRL_HOME).beeps();
    clerk.fill("period_month", each.month).press(ENTER);
    EXPECT_EQ(clerk.text_at({11, 38}, 17), each.text);
    EXPECT_EQ(clerk.beeps(), each.beeps) << each.month;
    // A past period holds the clerk at the year. The next month is remarked on in silence, and the
    // month after that with a beep.
    EXPECT_EQ(clerk.field_in_hand(), each.next);
  }
  clerk.fill("net", "1").fill("discount_percent", "2").press(F9);
  // The F9 above stopped for the discount date that a percentage calls for. Typing the date
  // completes the record, and it is saved without another F9.
  clerk.fill_date("discount_date", "03-22-26").press(ESC, F2).fill("period_month", "02");
  EXPECT_EQ(last_billing().discount_date.yymmdd(), "260322");
  // With no percentage there is no date to ask for, so leaving this field saves the Change and
  // blanks the old date.
  clerk.fill("discount_percent", "");
  EXPECT_EQ(concat(last_billing().period.yymm(), last_billing().discount_date.yymmdd()),
            "2602      ");
}

TEST_F(BillingRulesTest, ShowsShorthandInFullWhileTheNetAmountIsTyped) {
  // Covers a code in either case, one with a comma behind it, one that is not on file and a lone
  // sign. The unknown code stays, in capitals.
  name_job("BOLT", "101").fill("description", "Catalog, @fc, @RU @zz @");
  EXPECT_EQ(clerk.text_at({17, 42}, 35), "Catalog, four-color printing,");
  EXPECT_EQ(clerk.text_at({18, 42}, 35), "rush delivery @ZZ @");
  clerk.fill("net", "100");
  // The spelled-out text covered this row, and the form shows again once the net amount has been
  // passed.
  EXPECT_EQ(clerk.row(17),
            "    Markup amount             17.65         Markup Prof. Rep. Cat.  110");
}

TEST(WrapTextTest, BreaksAtBlanksAndCutsLongWords) {
  // The numbers are the most lines and the width of a line. These ten characters are broken at a
  // width of 10, while 11 keeps them together.
  EXPECT_THAT(wrap_text_into_lines("one second", 5, 10).lines, ElementsAre("one", "second"));
  EXPECT_THAT(wrap_text_into_lines("one second   ", 1, 11).lines, ElementsAre("one second"));
  // A word longer than the width is cut, and its hyphen comes on top of the four characters. A
  // word of exactly four is left whole.
  EXPECT_THAT(wrap_text_into_lines("abcdef abcd e", 5, 4).lines,
              ElementsAre("abcd-", "ef", "abcd", "e"));
  const WrappedText overflowing = wrap_text_into_lines("aa bb cc dd", 2, 4);
  // The last line allowed takes all that remains, unbroken and wider than asked, and fits tells
  // the caller so.
  EXPECT_THAT(overflowing.lines, ElementsAre("aa", "bb cc dd"));
  EXPECT_FALSE(overflowing.fits);
}

}  // namespace
}  // namespace zemlo
