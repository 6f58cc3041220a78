/*
 * Follows a clerk through the fields of the probe form: how keys move between them, when a value
 * is refused, and what reaches the stored record. Tests set hooks in script or settings on the
 * clerk, start a pass with add() or show(), and then read the field in hand, the beeps or the
 * saved vendor. Hooks run while keys are handled, so what they capture changes during those calls.
 * F9 stores a pass once nothing is refused; ESC or a new start drops it.
 */
#include "tests/engine/probe_program.h"

namespace zemlo {
namespace {

class FieldEntryTest : public EngineTest {
 protected:
  // Starts the program afresh, so an unfinished pass before it is lost.
  Clerk& add() { return start().press(F1); }
};

TEST_F(FieldEntryTest, EachExitKeyLeadsToItsField) {
  // TAB from name skips the display-only class. A page key with no further page goes to the end of
  // the form: PgDn from job, on the last page, leads to days, and PgUp from paid leads to code.
  const struct {
    const char* from;
    Key key;
    const char* to;
  } cases[] = {
      {"name", TAB, "date"},      {"date", UP, "name"},         {"code", SHIFT_TAB, "code"},
      {"code", DOWN, "date"},     {"check", CTRL_HOME, "code"}, {"name", PAGE_DOWN, "job"},
      {"job", PAGE_DOWN, "days"}, {"days", PAGE_UP, "code"},    {"paid", PAGE_UP, "code"},
      {"job", UP, "check"},       {"days", CTRL_HOME, "job"},
  };
  for (const auto& [from, key, to] : cases) {
    add().type("NEW").go_to(from).press(key);
    EXPECT_EQ(clerk.field_in_hand(), to) << "from " << from;
  }
  EXPECT_THAT(stored<VendorRecord>(), SizeIs(7));
}

TEST_F(FieldEntryTest, CompletingChecksEveryRemainingFieldAndStopsAtARefusal) {
  std::string seen;
  script.field = [&](const AcceptedField& entry) {
    seen += concat(entry.field.name, " ");
    return refuse_unless(entry.field.name != "paid" || !entry.field.value.is_blank());
  };
  add().type("NEW").press(F9);
  // class is checked although it is display-only, and date comes three times, once for each part.
  EXPECT_EQ(seen, "code name class date date date paid ");
  EXPECT_EQ(clerk.field_in_hand(), "paid");
  EXPECT_EQ(clerk.beeps(), 1);

  clerk.fill("paid", "5").fill("secret", "hush");
  EXPECT_THAT(clerk.row(3), Not(HasSubstr("hush")));
  clerk.press(F9);
  EXPECT_EQ(vendor("NEW").federal_id, "hush");
  // Month, day and year, then hour and minute: 03-15-26 10:42.
  EXPECT_EQ(image_of(vendor("NEW").changed), "0315261042");
}

TEST_F(FieldEntryTest, ARefusedFieldKeepsItsValueAndCanOnlyBeLeftBackward) {
  add().type("NEW").fill("check", "x");
  for (const Key key : {ENTER, F9, PAGE_DOWN, DOWN}) {
    EXPECT_EQ(clerk.press(key).field_in_hand(), "check");
  }
  EXPECT_EQ(clerk.press(UP).field_in_hand(), "paid");
  EXPECT_EQ(clerk.press(F9).value("check"), "X");
  EXPECT_EQ(clerk.beeps(), 7);
}

TEST_F(FieldEntryTest, ARefusedProtectedFieldSendsTheClerkToTheFieldBeforeIt) {
  script.field = [](const AcceptedField& entry) {
    return entry.field.name == "class" ? HOOK_REFUSE_SILENT : HOOK_GO_ON;
  };
  // The clerk cannot type in class, so the refusal leads back to name.
  EXPECT_EQ(add().type("NEW").press(F9).field_in_hand(), "name");
  EXPECT_EQ(clerk.beeps(), 0);
}

TEST_F(FieldEntryTest, DuplicateRepeatsTheLastCompletePassOnly) {
  // No pass is complete yet, so F10 replaces the typed text with nothing.
  EXPECT_EQ(add().fill("code", "ONE").type("typed").press(F10).value("name"), "");
  clerk.press(UP).fill("name", "Saved").press(F9);
  // ESC gives this pass up, so its name must not become the value that F10 repeats.
  clerk.fill("code", "TWO").fill("name", "Abandoned").press(ESC);
  EXPECT_EQ(clerk.press(F1).fill("code", "SIX").press(F10).value("name"), "Saved");
}

TEST_F(FieldEntryTest, ADateMustExist) {
  // A part is refused as soon as the date is impossible. February 29 has to wait for the year: 24
  // is a leap year, 25 is not, and 0 becomes 00, which is one too.
  const struct {
    DateOrder order;
    std::vector<const char*> typed;
    const char* stored;  // none when the last part is refused
  } cases[] = {
      {DateOrder::MONTH_FIRST, {"2", "29", "24"}, "022924"},
      {DateOrder::MONTH_FIRST, {"13"}, nullptr},
      {DateOrder::MONTH_FIRST, {"2", "30"}, nullptr},
      {DateOrder::MONTH_FIRST, {"2", "29", "25"}, nullptr},
      {DateOrder::DAY_FIRST, {"29", "2", "0"}, "022900"},
      {DateOrder::DAY_FIRST, {"31", "4"}, nullptr},
      {DateOrder::DAY_FIRST, {"0"}, nullptr},
  };
  for (const auto& [order, typed, stored_date] : cases) {
    clerk.settings.date_order = order;
    add().type("NEW");
    for (const char* part : typed) clerk.fill("date", part);
    EXPECT_EQ(clerk.beeps(), stored_date == nullptr ? 1 : 0) << typed.back();
    if (stored_date == nullptr) continue;
    clerk.press(F9);
    EXPECT_EQ(image_of(vendor("NEW").last_invoice_date), stored_date);
    // The next case adds the same code again.
    installation.remove<VendorRecord>("NEW");
  }
}

// The check is handed the text alone, so a value that nobody typed is stored as a typed one would
// be: a date, an account or a number that is looked up must read the same wherever it came from.
TEST_F(FieldEntryTest, ZeroFillReachesEveryValueThatPassesWhateverItsSource) {
  VendorRecord old = vendor("ACME");
  old.code = "OLD";
  // The parts are " 3", " 5" and "26", which must come back as 030526.
  old.last_invoice_date = record_from<Date>(" 3 526");
  old.terms.due_days = "  5";
  installation.put(old);
  // The program fills the date as the clerk leaves the name; the days have a default and a value
  // for F10.
  script.field = [&](const AcceptedField& entry) {
    if (entry.field.name == "name" && trim_right(entry.field.value.view()) == "Filled") {
      clerk.field("date", 1).value.store(" 4");
      clerk.field("date", 2).value.store(" 7");
      clerk.field("date", 3).value.store(" 9");
    }
    return HOOK_GO_ON;
  };
  script.event = [](FormState& state, EngineEvent /*event*/) {
    for (Field& field : state.form.fields) {
      if (field.name != "days") continue;
      field.default_value = "  8";
      field.previous_value = "  6";
    }
    return HOOK_GO_ON;
  };
  const struct {
    const char* how;
    std::function<void()> pass;
    const char* code;
    const char* date_and_days;
  } cases[] = {
      {"a stored record, F9", [&] { show("OLD").press(F2, F9); }, "OLD", "030526005"},
      {"a stored record, Enter through the date",
       [&] { show("OLD").press(F2).go_to("paid").press(F9); }, "OLD", "030526005"},
      {"a stored record, PgDn", [&] { show("OLD").press(F2, PAGE_DOWN, F9); }, "OLD", "030526005"},
      {"a stored record, the rest of the row",
       [&] { show("OLD").press(F2).go_to("date").press(DOWN, F9); }, "OLD", "030526005"},
      {"a value the program set, F9",
       [&] { start().press(F1).type("SET").fill("name", "Filled").press(F9); }, "SET", "040709008"},
      {"a default and F10",
       [&] {
         // F10 takes the previous value 6 and not the default 8, hence 006.
         start().press(F1).type("DUP").fill_date("date", "01-02-03").go_to("days").press(F10, F9);
       },
       "DUP", "010203006"},
  };
  for (const auto& [how, pass, code, date_and_days] : cases) {
    pass();
    const VendorRecord saved = vendor(code);
    // Six digits of date and three of days: 030526 and 005 give 030526005.
    EXPECT_EQ(concat(image_of(saved.last_invoice_date), saved.terms.due_days), date_and_days)
        << how;
  }
}

TEST_F(FieldEntryTest, DayFirstOrderAlsoShowsInTheStamp) {
  clerk.settings.date_order = DateOrder::DAY_FIRST;
  // Going to the second page and back has the first page painted anew before its date is read.
  add().type("NEW").fill_date("date", "31-01-26").go_to("job").press(UP);
  EXPECT_EQ(clerk.text_at({4, 7}, 8), "31-01-26");
  EXPECT_EQ(clerk.text_at({5, 57}, 14), "15-03-26 10:42");
}

TEST_F(FieldEntryTest, EventsLetAProgramSteerThePass) {
  script.switches.events_on = true;
  std::vector<EngineEvent> events;
  script.event = [&](FormState& state, EngineEvent event) {
    events.push_back(event);
    // With a length of 3 the G of LONG is lost and LON is left in the field.
    if (event == EVENT_BEFORE_FIELD) state.entry.current_length = 3;
    if (event == EVENT_NEXT_FIELD) state.entry.field_number = clerk.field("paid").number;
    return HOOK_GO_ON;
  };
  add().type("LONG").press(PAGE_DOWN);
  EXPECT_EQ(clerk.field_in_hand(), "code") << "the page key was not let through";
  EXPECT_EQ(clerk.press(ENTER).field_in_hand(), "paid");
  EXPECT_EQ(clerk.value("code"), "LON");
  clerk.press(ESC);
  EXPECT_THAT(events, ElementsAre(EVENT_BEFORE_PAINT, EVENT_AFTER_PAINT, EVENT_COMMAND_KEY,
                                  EVENT_NEW_RECORD, EVENT_BEFORE_FIELD, EVENT_PAGE_CHANGE,
                                  EVENT_NEXT_FIELD, EVENT_BEFORE_FIELD, EVENT_FIELD_ESCAPE,
                                  EVENT_BEFORE_PAINT, EVENT_AFTER_PAINT));
}

TEST_F(FieldEntryTest, TheCalculatorHandsItsResultToTheFieldAndLeavesNoTrace) {
  add().type("NEW").go_to("paid").type("100");
  const std::string before = clerk.screen_text();
  EXPECT_EQ(clerk.press(F12).type("+1").press(ESC).screen_text(), before);

  // 100 * 9999999 is 999999900.00, twelve characters for a field of eleven.
  clerk.press(F12).type("*9999999").press(ENTER);
  EXPECT_THAT(clerk.screen_text(), HasSubstr("Too wide"));
  // The refused result left the field at 100, so the division gives 33.33.
  clerk.press(ESC, F11).type("/3").press(ENTER);
  EXPECT_EQ(clerk.value("paid"), "33.33");
  EXPECT_EQ(clerk.field_in_hand(), "check");
}

}  // namespace
}  // namespace zemlo
