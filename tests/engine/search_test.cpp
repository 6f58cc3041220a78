/*
 * Puts vendors into the sample installation and searches them through the probe program, judging
 * by what the clerk then sees. A search is opened with F4 and run with F9; F5 and F6 step among
 * its matches, F7 and F8 among the neighbors whatever the criteria. The reads counted on APVENDOR
 * show how much of the file a search went through.
 */
#include "tests/engine/probe_program.h"

namespace zemlo {
namespace {

class SearchTest : public EngineTest {
 protected:
  void put(const char* code, const char* name, const char* paid = "") {
    VendorRecord record{.code = code, .name = name};
    record.paid_prior_year.store_right(paid);
    installation.put(record);
  }
};

TEST_F(SearchTest, FindsATextAnywhereInAnyCaseButANumberOnlyWhole) {
  put("XA", "North Zephyr", "15.00");
  put("XB", "ZEPHYRS", "5.00");
  put("YXA", "Elsewhere");

  EXPECT_EQ(start().press(F4).fill("name", "zephyr").press(F9).value("code"), "XA");
  EXPECT_EQ(clerk.press(F5).value("code"), "XB");
  EXPECT_THAT(clerk.press(F5).row(25), HasSubstr("no next record"));
  EXPECT_EQ(clerk.press(SPACE).value("code"), "XB");
  EXPECT_EQ(clerk.press(F7).value("code"), "YXA");
  EXPECT_EQ(clerk.press(F6).value("code"), "XB");

  EXPECT_EQ(show("XA").press(F5).value("code"), "YXA") << "a short code is no key prefix";
  // Walking to the end of the form stamps it, and the stamp is no criterion.
  start().press(F4).fill("paid", "5").go_to("days").press(ENTER);
  // The 5 meets XB's 5.00 but not XA's 15.00, though that holds the same digit.
  EXPECT_EQ(clerk.value("code"), "XB");
  EXPECT_THAT(clerk.row(3), HasSubstr("ZEPHYRS"));
}

TEST_F(SearchTest, AWholeKeyReadsOnlyItsRange) {
  show("LENS").press(F5);
  // The count covers the search and the F5 after it.
  EXPECT_EQ(clerk.records.take_reads("APVENDOR"), 2);
  EXPECT_EQ(show("NONE").row(25), "                 Record not found.  Press any key to continue.");
  EXPECT_THAT(clerk.press(ENTER).row(24), HasSubstr("<F1>=Add"));
}

TEST_F(SearchTest, TheProgramFiltersAlsoWhenBrowsing) {
  // Only GAZT and WAVE pass, so the second F8 from WAVE finds nothing.
  script.match = [](VendorRecord& record) { return refuse_unless(record.class_code == "ME"); };
  EXPECT_EQ(show("").value("code"), "GAZT");
  EXPECT_EQ(clerk.press(F7).value("code"), "WAVE");
  EXPECT_THAT(clerk.press(F8, F8).row(25), HasSubstr("no previous record"));
}

TEST_F(SearchTest, EscStopsALongSearchAndOtherKeysTypedAheadAreKept) {
  Transaction load = installation.begin_transaction();
  for (int number = 1000; number < 3000; ++number) put(std::to_string(number).c_str(), "");
  load.commit();

  start().press(F4).fill("name", "nobody").type_ahead({F9, ESC, F1, key_of('Q'), ENTER});
  // Of more than 2000 vendors fewer than 1000 were read, so ESC cut the search short; F1 and Q
  // then began a new record.
  EXPECT_LT(clerk.records.take_reads("APVENDOR"), 1000);
  EXPECT_EQ(clerk.value("code"), "Q");

  // F2 does not stop the search but waits for its record.
  start().press(F4).fill("code", "2999").type_ahead({F9, F2, ENTER});
  EXPECT_EQ(clerk.field_in_hand(), "name");
}

}  // namespace
}  // namespace zemlo
