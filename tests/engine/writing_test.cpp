/*
 * Saves, changes and deletes vendors through the probe program and checks both the clerk's screen
 * and the stored records. Trouble comes from three sides: a second clerk at the same installation,
 * failures armed in clerk.records for a given operation, and refusals set in the script. The
 * script is read while the program runs, so a test can change an answer between two key presses.
 * Row 25 carries the messages, and ESC is pressed to get past them.
 */
#include "engine/add_command.h"
#include "engine/painting.h"
#include "engine/second_form.h"
#include "programs/masters/vendor_class.h"
#include "tests/engine/probe_program.h"

namespace zemlo {
namespace {

class WritingTest : public EngineTest {
 protected:
  // Runs a whole second program on the same installation while the first clerk stays where it is.
  // Both programs read the same script, so hooks that a test has set act on this one too.
  void rename_elsewhere(const char* code, const char* name) {
    Clerk other(installation);
    start(other).press(F4).type(code).press(F9, F2).fill("name", name).press(F9);
  }
  bool is_at_top_level() { return clerk.row(24).starts_with("<F1>=Add"); }
};

TEST_F(WritingTest, ARecordThatWasNotInsertedStaysOnTheScreen) {
  start().press(F1).fill("code", "ACME").fill("name", "Typed").press(F9);
  EXPECT_THAT(clerk.row(25), HasSubstr("Record already exists.  Duplicates not allowed."));

  clerk.records.fail("APVENDOR", OP_INSERT, STATUS_NO_CURRENT_RECORD);
  // The ENTER and N typed ahead do not dismiss the message, which still stands afterwards.
  clerk.press(ESC).type("NEW").type_ahead({F9, ENTER, key_of('N')});
  EXPECT_THAT(clerk.row(25), HasSubstr("(status 8)"));

  script.before_write = HOOK_REFUSE;
  clerk.press(ESC, F9);
  // Seven is the number of the sample's vendors, so the refused record was not added.
  EXPECT_THAT(stored<VendorRecord>(), SizeIs(7));
  script.before_write = HOOK_REFUSE_SILENT;
  clerk.press(F9);
  EXPECT_EQ(vendor("NEW").name, "Typed");
}

TEST_F(WritingTest, AChangeOfKeyTellsTheProgramOfTheSavedRecordThenShowsItsNeighbor) {
  std::string saved;
  script.switches.events_on = true;
  script.event = [&](FormState&, EngineEvent event) {
    // The screen must still show the saved record when the event comes, before the engine moves on
    // to the neighbor.
    if (event == EVENT_RECORD_SAVED) saved = clerk.value("code");
    return HOOK_GO_ON;
  };
  // F7 goes from ACME to DESK, whose code is then changed, first to one that is taken.
  show("").press(F7, F2).type("ACME").press(F9);
  EXPECT_THAT(clerk.row(25), HasSubstr("Record already exists."));
  clerk.press(ESC).type("ZED").press(F9);
  EXPECT_EQ(saved, "ZED");
  // GAZT followed DESK under the old code; the record is not followed to its new place at ZED.
  EXPECT_EQ(clerk.value("code"), "GAZT");
}

TEST_F(WritingTest, AnotherWorkstationsChangeIsShownAndNeverOverwrittenUnseen) {
  show("ACME").press(F2).fill("name", "Mine");
  rename_elsewhere("ACME", "Theirs");
  EXPECT_THAT(clerk.press(F9).row(25), HasSubstr("Another workstation changed this record."));
  // ESC shows the other clerk's name in place of the typed one, so the clerk sees it before saving
  // again.
  EXPECT_EQ(clerk.press(ESC).value("name"), "Theirs");
  EXPECT_EQ(vendor("ACME").name, "Theirs");

  // The form is still in change, and saving under a new code carries the name just read.
  clerk.fill("code", "ACNE").press(F9);
  EXPECT_EQ(vendor("ACNE").name, "Theirs");
}

TEST_F(WritingTest, ARecordChangedElsewhereIsNeitherMovedNorDeleted) {
  // Here the key changes as well, and the save is refused outright instead of showing the new
  // values.
  show("ACME").press(F2).type("ZED");
  rename_elsewhere("ACME", "Theirs");
  EXPECT_THAT(clerk.press(F9).row(25), HasSubstr("changed or deleted elsewhere"));

  clerk.press(ESC, F4).type("ACME").press(F9);
  // The record on the screen is now out of date, so the delete must notice that although the clerk
  // typed nothing.
  rename_elsewhere("ACME", "Theirs again");
  EXPECT_THAT(clerk.press(F3).type("Y").row(25), HasSubstr("changed or deleted elsewhere"));
  clerk.press(ESC);
  EXPECT_TRUE(is_at_top_level());
  EXPECT_EQ(vendor("ACME").name, "Theirs again");

  show("ACME").press(F2);
  installation.remove<VendorRecord>("ACME");
  EXPECT_THAT(clerk.press(F9).row(25), HasSubstr("changed or deleted elsewhere"));
}

TEST_F(WritingTest, AConflictOnAnUnchangedRecordIsRetriedButNotForEver) {
  // The stored record stays the same, so each conflict invites another try; with ALWAYS the engine
  // has to give up at some point.
  clerk.records.fail("APVENDOR", OP_UPDATE, STATUS_CONFLICT, WatchedRecords::ALWAYS);
  show("ACME").press(F2).fill("name", "Mine").press(F9);
  EXPECT_THAT(clerk.row(25), HasSubstr("Another workstation"));
  // Nobody else's values exist to be shown, so the typed name is kept.
  EXPECT_EQ(clerk.press(ESC).value("name"), "Mine");

  // A single F9 must outlast three conflicts and then store the name.
  clerk.records.fail("APVENDOR", OP_UPDATE, STATUS_CONFLICT, 3);
  clerk.press(F9);
  EXPECT_EQ(vendor("ACME").name, "Mine");
}

TEST_F(WritingTest, AFailedUpdateOrDeleteIsReported) {
  clerk.records.fail("APVENDOR", OP_UPDATE, STATUS_NO_CURRENT_RECORD);
  clerk.records.fail("APVENDOR", OP_DELETE, STATUS_NO_CURRENT_RECORD);
  EXPECT_THAT(show("ACME").press(F2, F9).row(25), HasSubstr("(status 8)"));
  EXPECT_THAT(show("ACME").press(F3).type("y").row(25), HasSubstr("(status 8)"));
}

TEST_F(WritingTest, DeletingAsksFirstAndGoesOnInTheDirectionOfTheSearch) {
  // What a program touches up for display is no change by somebody else.
  script.match = [](VendorRecord& record) {
    record.name = "Touched up";
    return HOOK_GO_ON;
  };
  // The point asks for a deletion as F3 does, and x is no answer, so the cursor stays at the
  // question. Then n declines, and ESC declines the question that DEL asks.
  show("").type(".x");
  EXPECT_EQ(clerk.screen().cursor, (Position{25, 59}));
  clerk.type("n").press(DEL, ESC);
  EXPECT_THAT(stored<VendorRecord>(), SizeIs(7));

  // Nothing has been browsed yet, so after ACME the next record, DESK, is shown.
  EXPECT_EQ(clerk.press(F3).type("y").value("code"), "DESK");
  // The keys lead over GAZT and LENS back to GAZT. The last step was backward, so deleting GAZT
  // shows DESK and not LENS.
  EXPECT_EQ(clerk.press(F7, F7, F8, F3).type("y").value("code"), "DESK");
  // F7 was the last step, but nothing follows WAVE, so the engine turns back to RENT.
  EXPECT_EQ(show("WAVE").press(F8, F7, F3).type("y").value("code"), "RENT");
  // Without browsing, the search for the whole key RENT has no other match, and the clerk is back
  // at the top level.
  show("RENT").press(F3).type("y");
  EXPECT_TRUE(is_at_top_level());
  EXPECT_THAT(stored<VendorRecord>(), SizeIs(3));
}

TEST_F(WritingTest, SingleRecordModeCreatesTheRecordAndLeavesOnceItIsSaved) {
  for (const VendorRecord& each : stored<VendorRecord>())
    installation.remove<VendorRecord>(each.code);
  script.switches.single_record = true;
  // The failure is armed for updates, not inserts, and the message below shows that F9 updates
  // here even though the file was empty.
  clerk.records.fail("APVENDOR", OP_UPDATE, STATUS_CONFLICT);
  start().type("ONLY").press(F9);
  EXPECT_THAT(clerk.row(25), HasSubstr("Another workstation"));
  EXPECT_TRUE(clerk.press(ESC, F9).has_left());
  ASSERT_THAT(stored<VendorRecord>(), SizeIs(1));
  // No blank or second record may be left beside the one that was typed.
  EXPECT_EQ(stored<VendorRecord>()[0].code, "ONLY");

  // The record now exists, and start() enters it without a search.
  clerk.records.fail("APVENDOR", OP_UPDATE, STATUS_NO_CURRENT_RECORD);
  EXPECT_THAT(start().press(F9).row(25), HasSubstr("(status 8)"));
}

// The program has told the clerk why, so the engine adds nothing (the hint stands) and keeps the
// record in entry.
TEST_F(WritingTest, AWriteThatTheProgramRefusesLeavesTheClerkInTheRecord) {
  // Kept so that each round of the loop below can begin with the name Acme Printing.
  const VendorRecord acme = vendor("ACME");
  script.refuses_writes = true;
  start().press(F1).fill("code", "NEW").press(F9);
  EXPECT_EQ(clerk.row(25), "The hint of the code.");
  EXPECT_EQ(clerk.field_in_hand(), "code");
  script.refuses_writes = false;
  clerk.press(F9);
  EXPECT_EQ(vendor("NEW").code, "NEW");

  for (const bool single_record : {false, true}) {
    SCOPED_TRACE(single_record ? "single record" : "Change");
    script.switches.single_record = single_record;
    script.refuses_writes = true;
    (single_record ? start() : show("ACME").press(F2)).fill("name", "Mine").press(F9);
    EXPECT_EQ(clerk.row(25), "The hint of the code.");
    // The clerk was last in the name, so the refusal leads back to the first field.
    EXPECT_EQ(clerk.field_in_hand(), "code");
    EXPECT_EQ(vendor("ACME").name, "Acme Printing");
    script.refuses_writes = false;
    clerk.press(F9);
    EXPECT_EQ(vendor("ACME").name, "Mine");
    installation.put(acme);
  }
}

TEST_F(WritingTest, ASecondFormHasItsOwnFileAndItsOwnValuesToRepeat) {
  std::optional<VendorClass> classes;
  std::optional<SecondForm> second;
  script.switches.events_on = true;
  script.event = [&](FormState& state, EngineEvent event) {
    if (event != EVENT_RECORD_SAVED) return HOOK_GO_ON;
    // Both objects are made at the first save and kept for the next one, so that F10 in the second
    // form still finds the values of C1.
    if (!second) second.emplace(state, classes.emplace(state), "PELMORIS");
    classes->hook_open_files();
    second->run([&] {
      paint_screen_page(state);
      add_records(state);
    });
    return HOOK_GO_ON;
  };
  start().press(F1).fill("code", "ONE").fill("name", "Outer").press(F9);
  clerk.fill("code", "C1").fill("description", "Inner").press(F9, ESC);
  EXPECT_THAT(clerk.row(1), HasSubstr("Probe"));
  // Each F10 repeats the value last saved in its own form: Outer for the vendor, Inner for the
  // class, although the two forms take turns.
  clerk.fill("code", "TWO").press(F10, F9).fill("code", "C2").press(F10, F9, ESC);
  EXPECT_EQ(vendor("TWO").name, "Outer");
  EXPECT_EQ(installation.find<VendorClassRecord>("C2").name, "Inner");
}

}  // namespace
}  // namespace zemlo
