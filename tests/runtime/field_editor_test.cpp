/*
 * Plays keys into edit_field_line through a scripted console and compares the edited text and the
 * number of beeps. Each case has its own console and terminal, and the editor runs until ENTER.
 */
#include "runtime/field_editor.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_console.h"

namespace zemlo {
namespace {

using enum Key;

constexpr Key X = key_of('x');
constexpr Key Y = key_of('y');

// A character typed first replaces the whole value, while a cursor key or INS before it keeps the
// old text. F5 only beeps, so the x after it still counts as first. In " 1.50" the leading blank
// is dropped, so END and three LEFTs put the cursor after the 1.
TEST(FieldEditorTest, KeysEditAsTheClerksExpect) {
  const struct {
    const char* value;
    std::vector<Key> keys;
    const char* result;
    int beeps;
  } cases[] = {
      {"abc  ", {}, "abc  ", 0},
      {"abc  ", {X, Y}, "xy   ", 0},
      {"abc  ", {RIGHT, X}, "axc  ", 0},
      {"abc  ", {END, X, HOME, Y}, "ybcx ", 0},
      {"abc  ", {INS, X, Y, X}, "xyabc", 1},
      {" 1.50", {END, LEFT, LEFT, LEFT, INS, X}, "1x.50", 0},
      {"abc  ", {DEL, END, BACKSPACE}, "b    ", 0},
      {"abc  ", {END, CTRL_U, X}, "x    ", 0},
      {"ab", {X, X, Y}, "xx", 1},
      {"ab", {X, X, BACKSPACE, Y}, "xy", 0},
      {"ab", {F5, X}, "x ", 1},
  };
  for (const auto& [value, keys, result, beeps] : cases) {
    ScriptedConsole console;
    Terminal terminal(console, {});
    LineEdit line{.edit_text = value, .at = {5, 1}};
    console.start([&] { edit_field_line(terminal, line); });
    if (!keys.empty()) console.send(keys);
    // Checked before ENTER is sent, since the editor must still be waiting even when the last
    // position has been filled.
    ASSERT_FALSE(console.has_ended()) << "a full field does not end by itself";
    console.send(std::array{ENTER});
    EXPECT_EQ(line.edit_text, result);
    EXPECT_EQ(console.take_beeps(), beeps) << result;
  }
}

}  // namespace
}  // namespace zemlo
