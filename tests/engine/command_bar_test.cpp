/*
 * Presses keys in the probe program's command bar and looks at the outcome: the field in hand, the
 * page shown, the message in row 25 and the number of beeps. start() begins a fresh program and
 * show() brings up a stored record. Both hand back the clerk, whose calls chain and carry on from
 * the state the last one left.
 */
#include "tests/engine/probe_program.h"

namespace zemlo {
namespace {

using CommandBarTest = EngineTest;

TEST_F(CommandBarTest, ACommandIsChosenByKeyLetterAliasOrHighlight) {
  for (const Key key : {F1, key_of('a'), key_of('0'), INS, ENTER}) {
    EXPECT_EQ(start().press(key).field_in_hand(), "code");
  }
  EXPECT_EQ(start().press(LEFT, BACKSPACE).row(25),
            "Press <Enter> to view the next page of this data record, if another exists.");
  // Code is on the first page and Secret on the second, so the page after the last is the first
  // again.
  EXPECT_THAT(clerk.press(ENTER).row(3), HasSubstr("Secret"));
  EXPECT_THAT(clerk.press(PAGE_DOWN).row(3), HasSubstr("Code"));
  EXPECT_THAT(clerk.type("p").row(3), HasSubstr("Secret"));
  EXPECT_TRUE(clerk.type("e").has_left());
}

TEST_F(CommandBarTest, AStrayKeyBeepsAndTakesTheKeysBehindItAlong) {
  start().type_ahead({key_of('x'), F1});
  EXPECT_EQ(clerk.beeps(), 1);
  EXPECT_EQ(clerk.field_in_hand(), "");
}

TEST_F(CommandBarTest, TheLetterOfTwoCommandsNeedsOneOfThemHighlighted) {
  // The p alone is ambiguous, so it beeps and the record stays at GAZT.
  EXPECT_EQ(show("").type("nnp").value("code"), "GAZT");
  EXPECT_EQ(clerk.beeps(), 1);
  EXPECT_EQ(clerk.press(TAB, SPACE, RIGHT).type("p").value("code"), "DESK");
  EXPECT_EQ(clerk.press(TAB, TAB).type("P").value("code"), "ACME");
  EXPECT_THAT(clerk.press(PAGE_UP).row(3), HasSubstr("Secret"));
}

TEST_F(CommandBarTest, TheHintTakesTurnsWithThePromptUntilACommandIsChosen) {
  EXPECT_EQ(start().hesitate().row(25),
            "────► Use <Tab>, <Space>, <Backspace>, <←> or <→> to change to another command.");
  EXPECT_TRUE(clerk.screen().cell({25, 1}).colors.blinking);
  const std::string prompt = "Press <Enter> to ADD a new record to this file.";
  EXPECT_EQ(clerk.hesitate().row(25), prompt);
  EXPECT_EQ(clerk.press(F1, ESC).hesitate().row(25), prompt);

  clerk.settings.hint_off = true;
  EXPECT_EQ(start().hesitate().row(25), prompt);
}

}  // namespace
}  // namespace zemlo
