/*
 * Runs the accounting constants form through a scripted clerk and then reads back the one record
 * it keeps, under key "1". Most of the tests turn on the accounting period. A changed month or
 * year raises a warning; ESC puts the old period back for an ordinary user, but lets the
 * privileged user type a word that is checked against a hash. The user code and the hash reach the
 * program through the handover and the clerk's settings, so a test that alters them starts the
 * program again.
 */
#include "programs/masters/accounting_constants.h"

#include "tests/support/program_test.h"

namespace zemlo {
namespace {

// Of the word "WQ".
constexpr const char* WORD_HASH =
    "$6$08T1gk8Hq/"
    "VicNf6$stiOwUXS8N.GiFlvJ5QqBOIgzY8gRP5OwTFkhDaRkoSpeyg5cog3fQVe9hhItc8wszR3kjHgUww"
    "WcGcic.PEf1";

class AccountingConstantsTest : public ProgramTest {
 protected:
  void SetUp() override {
    clerk.handover.privileged_user_code = "ZQ7";
    clerk.handover.period_change_word_hash = WORD_HASH;
    clerk.start<AccountingConstants>();
  }

  // Starts afresh as the given user and types April 2027 over the stored March 2026. The clerk is
  // left in front of the warning, so the keys a test presses next are the answer to it.
  Clerk& change_period_as(const std::string& user) {
    clerk.settings.user_code = user;
    return clerk.start<AccountingConstants>().fill("period_month", "4").fill("period_year", "27");
  }
  AccountingConstantsRecord constants() {
    return installation.find<AccountingConstantsRecord>("1");
  }
};

TEST_F(AccountingConstantsTest, CreatesTheRecordAndTakesTheFirstPeriodFromAnybody) {
  installation.remove<AccountingConstantsRecord>("1");
  clerk.handover.return_program = "ELSEWHERE";
  clerk.start<AccountingConstants>();
  EXPECT_TRUE(form_is_sound(clerk));
  // Starting the program has already stored the record, blank but for its key, before a field is
  // filled.
  EXPECT_EQ(trim_right(image_of(constants())), "1");

  clerk.fill("period_month", "7").fill("period_year", "5").fill("agency_discounts", "4900");
  clerk.fill("production_discounts", "4110").fill("media_discounts", "4210");
  clerk.fill("agency_prepaid", "1400").fill("production_prepaid", "5100");
  clerk.fill("media_prepaid", "5200").type("6").press(F9);

  // Single digits gain a zero and accounts their decimals: 7 becomes 07 and 4900 becomes 4900.00.
  // The year 05 stands at the very end, after the stamp 0315261042, far from its month.
  EXPECT_EQ(image_of(constants()),
            "1  074900.004110.004210.001400.005100.005200.00                       6031526104205");
  EXPECT_EQ(clerk.beeps(), 0);
  // The return program ELSEWHERE is not used here; the program leaves for QUENTARO whatever the
  // handover names.
  EXPECT_EQ(clerk.launcher.started, "QUENTARO");
}

TEST_F(AccountingConstantsTest, AsksBeforeSavingUnlessThePassEndedWithF9) {
  clerk.fill("history_months", "12");
  EXPECT_EQ(clerk.text_at({25, 25}, 40), " Are you done with this record? Y");
  // Neither ESC nor x answers the question, so it still stands after two beeps and can take the n
  // below.
  clerk.press(ESC).type("x").press(ENTER);
  EXPECT_EQ(clerk.beeps(), 2);

  // Answering n leads back to the first field with nothing written: the file still has " 3" while
  // the form keeps the 12.
  clerk.type("n").press(ENTER);
  EXPECT_EQ(clerk.field_in_hand(), "period_month");
  EXPECT_EQ(constants().history_months, " 3");

  // PAGE_DOWN ends the pass again with the 12 still in the form, and ENTER accepts the Y on offer.
  clerk.press(PAGE_DOWN, ENTER);
  EXPECT_EQ(constants().history_months, "12");
  EXPECT_TRUE(clerk.has_left());
}

TEST_F(AccountingConstantsTest, NamesListsAndChecksTheAccounts) {
  clerk.go_to("agency_prepaid");
  EXPECT_EQ(clerk.row(21), "   G/L Account 1400.00 = Prepaid invoices");
  EXPECT_EQ(clerk.row(22), "   G/L Account 4900.00 = Discounts taken");
  clerk.press(F2);
  EXPECT_THAT(clerk.screen_text(), HasSubstr("Accounts payable"));

  clerk.press(ESC).fill("agency_prepaid", "77");
  EXPECT_EQ(clerk.field_in_hand(), "agency_prepaid");
  // The refused number is shown in its stored shape, 77 as 0077.00, and the clerk is held in the
  // field.
  EXPECT_EQ(clerk.row(22), "   G/L Account 0077.00 = *** Not in file ***");
  EXPECT_EQ(clerk.beeps(), 1);

  clerk.press(CTRL_HOME);
  EXPECT_EQ(clerk.row(21) + clerk.row(22), "");
}

TEST_F(AccountingConstantsTest, TakesAnyAccountWithoutTheLedger) {
  clerk.handover.ledger_installed = false;
  clerk.start<AccountingConstants>().fill("agency_discounts", "77");
  EXPECT_EQ(clerk.row(22), "   G/L Account 0077.00 = Module Not Installed");
  clerk.press(F9);
  EXPECT_EQ(constants().discount_accounts.agency, "0077.00");
}

TEST_F(AccountingConstantsTest, PutsThePeriodBackForAnOrdinaryUser) {
  change_period_as("USR");
  EXPECT_THAT(clerk.row(19), HasSubstr("you should never change the accounting period"));
  // Both keys are refused with a beep, since ESC is the way past the warning.
  clerk.press(ENTER, SPACE);
  EXPECT_THAT(clerk.row(20), HasSubstr("Press ESC."));
  EXPECT_EQ(clerk.beeps(), 2);

  clerk.press(ESC);
  EXPECT_EQ(clerk.text_at({6, 60}, 5), "03-26");
  EXPECT_EQ(clerk.row(19) + clerk.row(20), "");
  EXPECT_EQ(clerk.field_in_hand(), "agency_discounts");

  // Nor does F9 carry a changed month past the guard.
  clerk.press(CTRL_HOME).type("4").press(F9, ESC);
  EXPECT_TRUE(clerk.has_left());
  // period_yymm() puts the year first, so March 2026 reads 2603.
  EXPECT_EQ(constants().period_yymm(), "2603");
}

// Another program may have written the month with a blank before its digit: passing it is no
// change.
TEST_F(AccountingConstantsTest, APeriodStoredWithABlankBeforeItsDigitIsTheSamePeriod) {
  AccountingConstantsRecord blank_led = constants();
  blank_led.period_month = " 3";
  installation.put(blank_led);
  clerk.start<AccountingConstants>().press(F9);
  EXPECT_TRUE(clerk.has_left());
  EXPECT_EQ(constants().period_yymm(), "2603");

  // The record with the blank is put back, so that the second half starts from it whatever the F9
  // above stored.
  installation.put(blank_led);
  change_period_as("USR");
  EXPECT_THAT(clerk.row(19), HasSubstr("you should never change the accounting period"));
  clerk.press(ESC, F9);
  EXPECT_EQ(constants().period_yymm(), "2603");
}

TEST_F(AccountingConstantsTest, TheSupervisorChangesThePeriodWithAWordThatIsNeverShown) {
  change_period_as("ZQ7").press(ESC);
  const std::string before_the_word = clerk.screen_text();
  // The hash is of "WQ", so typing "wQ" also shows that small letters are accepted.
  clerk.type("wQ");
  EXPECT_EQ(clerk.screen_text(), before_the_word);
  EXPECT_EQ(clerk.screen().cursor, (Position{6, 68}));

  clerk.press(ENTER, F9);
  EXPECT_EQ(constants().period_yymm(), "2704");
}

TEST_F(AccountingConstantsTest, ThePeriodStaysWithoutTheRightWordOrWithoutTheSettings) {
  const struct {
    const char* hash;
    const char* word;
    Key ending;
  } attempts[] = {{WORD_HASH, "WQX", ENTER},
                  {WORD_HASH, "", ENTER},
                  {WORD_HASH, "WQ", ESC},
                  {"", "", ENTER},
                  {"WQ", "WQ", ENTER}};
  // Among the attempts are a longer word, the right word abandoned with ESC, and the plain word
  // standing where its hash belongs. In each the program still lets the clerk leave, with the old
  // period on file.
  for (const auto& attempt : attempts) {
    clerk.handover.period_change_word_hash = attempt.hash;
    change_period_as("ZQ7").press(ESC).type(attempt.word).press(attempt.ending, F9);
    EXPECT_TRUE(clerk.has_left());
    EXPECT_EQ(constants().period_yymm(), "2603") << attempt.word;
  }

  // Replacing the whole handover drops the user code and the hash that SetUp put there, so ZQ7 is
  // now treated like an ordinary user and a single ESC is enough.
  clerk.handover = installation.handover();
  change_period_as("ZQ7").press(ESC, F9);
  EXPECT_TRUE(clerk.has_left());
  EXPECT_EQ(constants().period_yymm(), "2603");
}

TEST_F(AccountingConstantsTest, NeverWritesOverAPeriodThatWasChangedMeanwhile) {
  AccountingConstantsRecord next_period = constants();
  next_period.period_month = "04";
  // The form read March when SetUp started it, so from here on it is out of step with the file.
  installation.put(next_period);

  // F9 is tried twice, with ESC after each, to show that a repeated attempt does not push the old
  // month over the new one either.
  clerk.press(F9, ESC, F9, ESC);
  EXPECT_EQ(clerk.field_in_hand(), "period_month");
  EXPECT_EQ(constants().period_yymm(), "2604");
}

}  // namespace
}  // namespace zemlo
