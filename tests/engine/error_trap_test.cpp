/*
 * Provokes run-time errors in the probe program and follows the error screen to its end: a
 * handover without its tag, a failing insert and a next program that cannot be found. Faults are
 * planted in the handover, the records or the launcher before start(), and the outcome is read
 * from the screen, the exit status and the launcher.
 */
#include "tests/engine/probe_program.h"

namespace zemlo {
namespace {

using ErrorTrapTest = EngineTest;

TEST_F(ErrorTrapTest, WithoutAHandoverNothingIsTouchedAndNothingStarted) {
  clerk.handover.handover_tag.clear();
  clerk.handover.next_program = "QUENTARO";
  clerk.records.interfere = [](const FileCallBlock& call) {
    ADD_FAILURE() << "operation " << call.operation;
    return std::nullopt;
  };
  EXPECT_THAT(start().screen_text(), AllOf(HasSubstr("Error 245"), HasSubstr("QUENTARO")));
  EXPECT_EQ(clerk.press(ESC).exit_status(), 1);
  EXPECT_EQ(clerk.launcher.started, "");
}

TEST_F(ErrorTrapTest, AFileErrorIsExplainedBeforeTheNextProgramStarts) {
  clerk.records.fail("APVENDOR", OP_INSERT, STATUS_FAILED);
  // X and ENTER are typed ahead of the error and must not dismiss its screen; the ESC pressed
  // later does.
  start().press(F1).type("NEW").type_ahead({F9, key_of('X'), ENTER});
  EXPECT_THAT(clerk.screen_text(), AllOf(HasSubstr("Error 61"), HasSubstr("The disk is full."),
                                         HasSubstr("File APVENDOR   Operation 2   Status 2")));
  EXPECT_THAT(clerk.press(ESC).row(10), HasSubstr("Loading next program."));
  EXPECT_EQ(clerk.launcher.started, "QUENTARO");
}

TEST_F(ErrorTrapTest, AMissingNextProgramIsTriedAgainUntilEsc) {
  clerk.launcher.finds_programs = false;
  EXPECT_THAT(start().press(ESC).screen_text(), HasSubstr("File QUENTARO"));
  EXPECT_THAT(clerk.press(ESC, ENTER).row(25), HasSubstr("<Esc> to stop"));
  EXPECT_EQ(clerk.press(ESC).exit_status(), 1);
}

}  // namespace
}  // namespace zemlo
