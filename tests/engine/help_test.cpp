/*
 * Opens help, hints and pick lists over the probe form and checks that the clerk's entry survives
 * them. A question mark shows help or the allowed values of a field, and F2 lists the records on
 * file. Two tests use a temporary help folder, set before clerk.start(), to try a missing, a
 * garbled and a very long PROBE.HLP.
 */
#include <fstream>

#include "tests/engine/probe_program.h"

namespace zemlo {
namespace {

using HelpTest = EngineTest;

TEST_F(HelpTest, HintsAndTextsComeFromTheHelpFileAndTypingGoesOnAfterwards) {
  EXPECT_THAT(start().type("?").screen_text(), HasSubstr("It keeps vendors."));
  clerk.press(ESC, F1).type("AB");
  EXPECT_EQ(clerk.row(25), "The hint of the code.");
  EXPECT_THAT(clerk.type("?").screen_text(), HasSubstr("The text of the code."));
  EXPECT_EQ(clerk.press(ESC).type("C").press(ENTER).value("code"), "ABC");
  EXPECT_EQ(clerk.row(25), "");
}

TEST_F(HelpTest, AHintGivesWayToAMessage) {
  script.switches.events_on = true;
  script.event = [](FormState& state, EngineEvent event) {
    // The field holds four characters, so the typed BAD is compared with its padding blank.
    if (event == EVENT_BEFORE_FIELD && state.field().value.view() == "BAD ") {
      state.terminal.show_message_line(MESSAGE_ROW, "Not that code.", ERROR_COLORS);
    }
    return HOOK_GO_ON;
  };
  EXPECT_THAT(start().press(F1).type("BAD").press(UP).row(25), HasSubstr("Not that code."));
}

TEST_F(HelpTest, AMissingOrGarbledFileIsToldAndCostsNothing) {
  const TemporaryFolder folder;
  for (const char* problem : {"PROBE.HLP is missing", "PROBE.HLP is damaged"}) {
    clerk.help_folder = folder.path();
    clerk.start([&](FormState& state) { return std::make_unique<ProbeProgram>(state, script); });
    clerk.press(F1).fill("code", "NEW").type("Kept?");
    EXPECT_THAT(clerk.screen_text(), HasSubstr(problem));
    EXPECT_EQ(clerk.press(ESC, ENTER).value("name"), "Kept");
    // Written at the end of the first round, so the file is missing in that round and damaged in
    // the second.
    std::ofstream(folder.path() / "PROBE.HLP") << "[program]\n\xFF\x1B[2J\n";
  }
}

TEST_F(HelpTest, ATextLongerThanItsWindowCanBeReadToTheEnd) {
  const TemporaryFolder folder;
  std::ofstream file(folder.path() / "PROBE.HLP");
  file << "[program]\n";
  for (int paragraph = 1; paragraph <= 15; ++paragraph)
    file << "Paragraph " << paragraph << ".\n\n";
  file.close();
  clerk.help_folder = folder.path();
  clerk.start([&](FormState& state) { return std::make_unique<ProbeProgram>(state, script); });
  // Fifteen paragraphs with a blank line after each do not fit the window; the space moves on to
  // the last.
  EXPECT_THAT(clerk.type("? ").screen_text(),
              AllOf(HasSubstr("Paragraph 15."), Not(HasSubstr("Paragraph 10."))));
  EXPECT_THAT(clerk.type(" ?").press(ESC).screen_text(), Not(HasSubstr("Paragraph")));
  EXPECT_FALSE(clerk.has_left());
}

TEST_F(HelpTest, AnAllowedValueCanBePicked) {
  start().press(F1).type("NEW").go_to("check").type("?").press(UP, ENTER);
  EXPECT_EQ(clerk.field_in_hand(), "job");
  EXPECT_EQ(clerk.value("check"), "Y");
}

TEST_F(HelpTest, AListStartsAtWhatWasTypedAndKeepsToItsLimits) {
  script.job_limits = {"BOLT", "0102", "0105"};
  // 103 is looked for as 0103, so DOWN gives 0104. 999 lies above the upper limit and starts at
  // the last entry, and UP from the first entry stays there.
  const struct {
    const char* typed;
    Key key;
    const char* picked;
  } cases[] = {{"", UP, "0102"},      {"103", DOWN, "0104"}, {"103", END, "0105"},
               {"999", DOWN, "0105"}, {"104", HOME, "0102"}, {"", PAGE_DOWN, "0105"}};
  for (const auto& [typed, key, picked] : cases) {
    start().press(F1).type("NEW").go_to("job").type(typed).press(F2, key, ENTER);
    EXPECT_EQ(clerk.value("job"), picked) << typed;
  }
  script.job_limits = {"NONE"};
  EXPECT_THAT(clerk.press(UP, F2).screen_text(), HasSubstr("nothing on file"));
}

TEST_F(HelpTest, OnlyACodeOfDigitsIsLookedForWithLeadingZeros) {
  for (const char* code : {"0003", "1000", "3M"}) installation.put(VendorRecord{.code = code});
  script.event = [](FormState& state, EngineEvent) {
    state.form.fields.front().zero_fill = true;
    return HOOK_GO_ON;
  };
  // Without leading zeros the list would start at 3M, the first code not below 3; 3M itself is not
  // filled.
  EXPECT_EQ(start().press(F1).type("3").press(F2, ENTER).value("code"), "0003");
  EXPECT_EQ(start().press(F1).type("3M").press(F2, ENTER).value("code"), "3M");
}

TEST_F(HelpTest, ALongListScrollsReadsLittleAndLeavesTheRecordUnderChangeAlone) {
  Transaction load = installation.begin_transaction();
  for (int number = 1000; number < 2000; ++number) {
    installation.put(VendorRecord{.code = Text<4>(std::to_string(number))});
  }
  load.commit();

  // The first F2 starts changing the record, the second, in the code field, opens the list. Reads
  // made until then are taken off the count.
  show("1500").press(F2).records.take_reads("APVENDOR");
  clerk.press(F2);
  EXPECT_LT(clerk.records.take_reads("APVENDOR"), 20);
  // A page is twelve entries: 1500 + 12 + 1 is 1513, and 1513 - 24 - 1 is 1488.
  EXPECT_THAT(clerk.press(PAGE_DOWN, DOWN).screen_text(), HasSubstr("► 1513"));
  EXPECT_THAT(clerk.press(PAGE_UP, PAGE_UP, UP).screen_text(), HasSubstr("► 1488"));
  EXPECT_THAT(clerk.press(END).screen_text(), HasSubstr("► WAVE"));

  clerk.press(ESC).fill("name", "Changed").press(F9);
  EXPECT_EQ(vendor("1500").name, "Changed");
}

}  // namespace
}  // namespace zemlo
