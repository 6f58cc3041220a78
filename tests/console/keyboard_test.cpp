/*
 * Feeds raw terminal bytes to a Keyboard and compares the keys that come out. The fixture's
 * receive() moves a simulated clock, passes bytes and time on, then drains the finished keys, so
 * timeouts are tested without sleeping. The keyboard outlives a call within a test: bytes left
 * unfinished by one receive() are carried into the next, so the order of calls matters.
 */
#include "platform/terminal/keyboard.h"

#include <gmock/gmock.h>

#include <vector>

namespace zemlo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using enum Key;

class KeyboardTest : public testing::Test {
 protected:
  // The keys that are complete once `input` has come, `delay` after the previous call.
  std::vector<Key> receive(std::string_view input, std::chrono::milliseconds delay = 0ms) {
    now += delay;
    // The flag covers this call alone, so a test must look at it before it calls receive() again.
    all_known = keyboard.receive(input, now);
    std::vector<Key> keys;
    while (const std::optional<Key> key = keyboard.take_key()) keys.push_back(*key);
    return keys;
  }

  Keyboard keyboard{KeyDecoder(), {}};
  SteadyClock::time_point now = SteadyClock::now();
  bool all_known = true;
};

TEST_F(KeyboardTest, UnderstandsTheCommonTerminalsUnderAnyName) {
  // The five bytes "\n\r\r\n\n" make four ENTERs, since the "\r\n" in the middle counts once.
  const std::vector<std::pair<std::string, std::vector<Key>>> cases{
      {"\033OP\033[15~\033[24~\033[H\033OF\033[1;5H\033[Z",
       {F1, F5, F12, HOME, END, CTRL_HOME, SHIFT_TAB}},
      {"\033[[A\033[[E\033[1~\033[4~", {F1, F5, HOME, END}},
      {"\033[11~\033[14~\033[7~\033[8~\033[7^", {F1, F4, HOME, END, CTRL_HOME}},
      {"\033OM\033Op\033On\033Oy", {ENTER, key_of('0'), key_of('.'), key_of('9')}},
      {"\b\x7F\t\x15", {BACKSPACE, BACKSPACE, TAB, CTRL_U}},
      {"\n\r\r\n\n", {ENTER, ENTER, ENTER, ENTER}},
      {"\033[27;3;120~", {ALT_X}},
      {"é½╬", {key_of('\x82'), key_of('\xAB'), key_of('\xCE')}},
  };
  for (const auto& [bytes, keys] : cases) {
    EXPECT_EQ(receive(bytes), keys) << testing::PrintToString(bytes);
    EXPECT_TRUE(all_known);
  }
}

TEST_F(KeyboardTest, DropsWhatItDoesNotKnowAndNothingElse) {
  for (const std::string unknown :
       {"\033[1;2A", "\033[200~", "\033[3$", "\033[[Z", "\033O2P", "\033OE", "\033[?1;2c", "\x13",
        "\x1A", "€", "😀", "←", "§", "\xE9", "\x80", "\xFF"}) {
    EXPECT_THAT(receive("a" + unknown + "b"), ElementsAre(key_of('a'), key_of('b')))
        << testing::PrintToString(unknown);
    EXPECT_FALSE(all_known);
  }
}

TEST_F(KeyboardTest, AnEscTypedAheadStaysAKeyOfItsOwn) {
  // Of three ESCs in a row the first two stand alone and the third opens the sequence for UP.
  EXPECT_THAT(receive("\033x\033\033\033[A\033\t"),
              ElementsAre(ESC, key_of('x'), ESC, ESC, UP, ESC, TAB));
  EXPECT_THAT(receive("\033O\r"), ElementsAre(ESC, key_of('O'), ENTER));
}

TEST_F(KeyboardTest, ALoneEscActsWithin25Milliseconds) {
  EXPECT_THAT(receive("\033"), IsEmpty());
  EXPECT_LT(keyboard.deadline().value(), now + 25ms);
  EXPECT_THAT(receive("", 24ms), ElementsAre(ESC));
  EXPECT_FALSE(keyboard.deadline());
}

TEST_F(KeyboardTest, WaitsForTheRestOfASplitKeyButNotForEver) {
  for (const std::string_view piece : {"\033[", "", "2", "0"}) {
    EXPECT_THAT(receive(piece, 300ms), IsEmpty());
  }
  EXPECT_THAT(receive("~\xC3", 300ms), ElementsAre(F9));
  EXPECT_THAT(receive("\xA9\033[1;", 300ms), ElementsAre(key_of('\x82')));
  // After two seconds the unfinished "\033[1;" is given up without a key, so the 5 that follows is
  // a digit and not part of CTRL_HOME, "\033[1;5H".
  EXPECT_THAT(receive("", 2s), IsEmpty());
  EXPECT_THAT(receive("5"), ElementsAre(key_of('5')));
}

}  // namespace
}  // namespace zemlo
