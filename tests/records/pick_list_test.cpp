/*
 * Runs the pick list on scripted keys and checks both its result and the screen it leaves behind.
 * The fixture's pick() queues the keys, runs the list and expects the queue to be empty
 * afterwards, so a script must have exactly the keys that the list takes. Tests set the options
 * first. Screen, options and beep count carry over from one pick to the next within a test.
 */
#include "records/pick_list.h"

#include <gmock/gmock.h>

#include <deque>

namespace zemlo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using enum Key;

// Closes when its keys run out, so a list that fails to end fails its test.
struct TypedKeys final : Console {
  void show(const Screen& /*screen*/) override {}
  std::optional<Key> read_key(std::optional<std::chrono::milliseconds> /*limit*/) override {
    // Throwing ends a list that would otherwise wait for input without end.
    if (keys.empty()) throw ConsoleClosed("the list wants another key");
    const Key key = keys.front();
    keys.pop_front();
    return key;
  }
  bool take_escape() override { return false; }
  void flush_keyboard() override {}
  void beep() override { ++beeps; }

  std::deque<Key> keys;
  int beeps = 0;
};

constexpr Key operator""_key(char character) { return key_of(character); }

class PickListTest : public testing::Test {
 protected:
  PickResult pick(std::initializer_list<Key> keys) {
    console.keys = keys;
    PickResult result = pick_from_list(terminal, lines, options);
    EXPECT_THAT(console.keys, IsEmpty()) << "the list ended early";
    return result;
  }

  std::string row(int number) { return terminal.screen().row_text(number); }
  // The rows match list_row and page_rows in the options below, so a change to those must be made
  // here too.
  std::vector<std::string> page() { return {row(2), row(3), row(4)}; }
  bool highlighted(Position at) {
    return terminal.screen().cell(at).colors == terminal.colors(ALTERNATE_COLORS);
  }

  TypedKeys console;
  // Members are initialized in the order declared, so console must stay above the terminal that is
  // built on it.
  Terminal terminal{console, Palette{}};
  // With three rows a page, the seven lines make pages of 1 to 3, 4 to 6 and 7 alone.
  std::vector<std::string> lines{"apple", "Banana", "avocado", "cherry", "date", "elder", "fig"};
  PickListOptions options{.window = {{1, 1}, 70, 7}, .list_row = 2, .page_rows = 3};
};

TEST_F(PickListTest, ShowsAPageWithItsPointerAndPrompt) {
  options.text_width = 6;
  EXPECT_EQ(pick({DOWN, ENTER}).line, 2);
  // The width of 6 cuts "avocado", and the arrow beside it says that more lines follow below.
  EXPECT_THAT(page(), ElementsAre("      apple", "  ──► Banana", " ↓    avocad"));
  // Column 7 is the first of the text, behind six columns for arrows and pointer.
  EXPECT_FALSE(highlighted({2, 7}));
  EXPECT_TRUE(highlighted({3, 7}));
  EXPECT_EQ(row(7), "  Use <↑> <↓> <PgUp> <PgDn> to choose...press <Enter>...");
}

TEST_F(PickListTest, PagesAndBeepsAtEitherEnd) {
  EXPECT_EQ(pick({PAGE_UP, PAGE_DOWN, PAGE_DOWN, PAGE_DOWN, ENTER}).line, 7);
  EXPECT_THAT(page(), ElementsAre(" ↑──► fig", "", ""));
  EXPECT_EQ(console.beeps, 2);
}

TEST_F(PickListTest, KeysMoveThePointerWithinThePage) {
  EXPECT_EQ(pick({UP, ENTER}).line, 3);
  EXPECT_EQ(pick({PAGE_DOWN, END, DOWN, ENTER}).line, 4);
  EXPECT_EQ(pick({PAGE_DOWN, DOWN, HOME, ENTER}).line, 4);
  EXPECT_EQ(pick({'3'_key, '3'_key, '9'_key, '1'_key, '8'_key, '5'_key, ENTER}).line, 5);
  EXPECT_EQ(pick({'A'_key, ENTER}).line, 3);
  EXPECT_EQ(pick({'b'_key, 'a'_key, 'a'_key, ENTER}).line, 1);
  EXPECT_EQ(pick({DOWN, 'f'_key, F1, F9, ALT_X, ENTER}).line, 2);
}

TEST_F(PickListTest, ComesBackToTheKeptLineAndPage) {
  options.current_line = 4;
  options.first_line = 2;
  EXPECT_EQ(pick({ESC}).first_line, 2);
  EXPECT_THAT(page(), ElementsAre(" ↑    Banana", "      avocado", " ↓──► cherry"));
  EXPECT_EQ(pick({PAGE_UP, ENTER}).line, 1);

  // A kept line beyond the end, as after lines were removed, falls back to the last one, and the
  // page moves to show it.
  options.current_line = 9;
  const PickResult shortened = pick({ENTER});
  EXPECT_EQ(shortened.line, 7);
  EXPECT_EQ(shortened.first_line, 7);
}

TEST_F(PickListTest, AnEmptyListDrawsNothing) {
  lines.clear();
  // The list returns without reading a key, otherwise the empty console would throw.
  EXPECT_EQ(pick({}).line, 0);
  EXPECT_EQ(row(7), "");
}

TEST_F(PickListTest, ATypedNumberChoosesItsLine) {
  options.mode = PickMode::NUMBERED_LINE;
  EXPECT_EQ(pick({'1'_key, '2'_key, '6'_key, ENTER}).line, 6);
  EXPECT_EQ(row(2), "  ──►  1. apple");
  EXPECT_EQ(row(6), std::string(66, ' ') + "6");
  EXPECT_EQ(pick({BACKSPACE, '5'_key, '2'_key, BACKSPACE, ENTER}).line, 5);
  // 42 is past the last line, so ENTER takes the pointer's line instead.
  EXPECT_EQ(pick({DOWN, '4'_key, '2'_key, ENTER}).line, 2);

  const PickResult escaped = pick({'4'_key, ESC});
  EXPECT_EQ(escaped.line, 0);
  EXPECT_FALSE(escaped.quit);
  EXPECT_TRUE(pick({ALT_X}).quit);
}

TEST_F(PickListTest, CommandKeysEndTheList) {
  options.command_mode = true;
  const std::vector<std::pair<Key, std::optional<Key>>> commands{
      {F1, F1},    {'a'_key, F1}, {INS, F1}, {'0'_key, F1}, {F2, F2},      {'C'_key, F2},
      {ENTER, F2}, {F3, F3},      {DEL, F3}, {'d'_key, F3}, {'.'_key, F3}, {F9, std::nullopt}};
  for (const auto& [key, command] : commands) {
    // The result names the command in its F-key form, while last_key keeps the key really typed.
    // F9 ends the list with no command.
    const PickResult result = pick({DOWN, key});
    EXPECT_EQ(result.line, 2);
    EXPECT_EQ(result.command, command) << static_cast<int>(key);
    EXPECT_EQ(result.last_key, key);
  }
}

TEST_F(PickListTest, MarksSeveralLines) {
  options.mode = PickMode::SEVERAL_LINES;
  EXPECT_THAT(pick({ENTER, INS, '+'_key, DOWN, '-'_key, ESC}).marked_lines, ElementsAre(1, 3));
  EXPECT_THAT(page(), ElementsAre("     +apple", "      Banana", " ↓──►+avocado"));
  EXPECT_EQ(row(6), " <+> selects    <-> unselects          (+ =selected)");
  EXPECT_THAT(row(7), EndsWith("to move ──►"));

  options.mark_all = true;
  options.escape_closes = false;
  EXPECT_THAT(pick({ESC, DEL, F9}).marked_lines, ElementsAre(2, 3, 4, 5, 6, 7));
}

TEST_F(PickListTest, ChangeAndDeleteOfSeveralLinesNeedAMark) {
  options.mode = PickMode::SEVERAL_LINES;
  options.command_mode = true;
  options.show_prompt = options.show_legend = false;
  EXPECT_EQ(pick({INS}).command, F1);
  const PickResult result = pick({PAGE_DOWN, F2, 'd'_key, ENTER, DEL});
  EXPECT_EQ(result.command, F3);
  EXPECT_THAT(result.marked_lines, ElementsAre(4));
  EXPECT_EQ(row(6) + row(7), "");
}

TEST_F(PickListTest, TheHandlerSeesTypedKeysFirstAndMayCloseTheList) {
  std::vector<std::pair<int, Key>> seen;
  options.first_key = DOWN;
  options.command_key_handler = [&](int line, Key key) {
    seen.emplace_back(line, key);
    return key == 'e'_key ? KeyVerdict::TREAT_AS_ESCAPE : KeyVerdict::PASS_TO_LIST;
  };
  EXPECT_EQ(pick({'2'_key, 'e'_key}).line, 0);
  EXPECT_THAT(seen, ElementsAre(std::pair(2, '2'_key), std::pair(3, 'e'_key)));

  options.escape_closes = false;
  // A verdict of escape obeys escape_closes too, so the list stays open until ENTER.
  EXPECT_EQ(pick({'e'_key, ENTER}).line, 2);
}

}  // namespace
}  // namespace zemlo
