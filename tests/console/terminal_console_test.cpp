// The console and the launcher in real processes, through the probe program.
#include <gmock/gmock.h>

#include <csignal>
#include <functional>
#include <numeric>

#include "platform/code_page.h"
#include "platform/text.h"
#include "tests/support/shell.h"
#include "tests/support/tmux_session.h"

namespace zemlo {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

const std::vector<std::string> PROBE{"console-probe"};
// Stands in the last row of the probe's screen, so tests wait for it before they look at other
// rows.
constexpr std::string_view PAINTED = "corner";

std::string logged(Key key) { return concat("<", std::to_string(static_cast<int>(key)), ">"); }

TEST(TerminalConsole, ShowsEveryByteAsItsGlyphAtTheTopLeft) {
  TmuxSession probe(PROBE, {.columns = 100, .rows = 30});
  ASSERT_TRUE(probe.wait_for(PAINTED));
  for (int row = 0; row < 4; ++row) {
    std::string bytes(64, '\0');
    // Row 0 holds bytes 0 to 63, row 1 bytes 64 to 127 and so on, the same split as in the probe's
    // paint().
    std::iota(bytes.begin(), bytes.end(), static_cast<char>(row * 64));
    EXPECT_EQ(probe.row(4 + row), to_utf8(bytes));
  }
  // The window is 100 columns wide, yet the text ends at column SCREEN_COLUMNS: the form is
  // neither stretched nor centred.
  EXPECT_EQ(probe.row(SCREEN_ROWS), pad_left(PAINTED, SCREEN_COLUMNS));
}

TEST(TerminalConsole, UsesUnicodeWheneverTheTerminalIsKnownToTakeIt) {
  // A UTF-8 locale is enough with iutf8 off, and iutf8 is enough with no locale set. With neither,
  // the accents are dropped and Çüéâ comes out as Cuea.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"export LC_ALL=xx_XX.UTF-8; stty -iutf8", "Çüéâ"},
      {"unset LC_ALL LC_CTYPE LANG; stty iutf8", "Çüéâ"},
      {"unset LC_ALL LC_CTYPE LANG; stty -iutf8", "Cuea"},
      {"export LC_ALL=C", "Cuea"},
  };
  for (const auto& [prelude, letters] : cases) {
    TmuxSession probe(PROBE, {.prelude = prelude});
    ASSERT_TRUE(probe.wait_for(PAINTED));
    // Row 6 begins with byte 128, the first one outside ASCII.
    EXPECT_THAT(probe.row(6), testing::StartsWith(letters)) << prelude;
  }
}

TEST(TerminalConsole, AFieldStandsOutWithColourAndWithout) {
  for (const auto& [term, style] : {std::pair{"screen", "\033[47m"}, {"vt100", "\033[7m"}}) {
    TmuxSession probe(PROBE, {.prelude = concat("export TERM=", term)});
    ASSERT_TRUE(probe.wait_for(PAINTED));
    EXPECT_THAT(probe.styled_row(1), Not(HasSubstr(style))) << term;
    EXPECT_THAT(probe.styled_row(2), HasSubstr(style)) << term;
  }
}

TEST(TerminalConsole, EveryKeyArrivesAndNoControlKeyStopsTheScreen) {
  using enum Key;
  TmuxSession probe(PROBE);
  ASSERT_TRUE(probe.wait_for(PAINTED));
  for (const Key key : {BACKSPACE, TAB,  ENTER, CTRL_U, ESC,  SHIFT_TAB, F1,  F2,  F3,       F4,
                        F5,        F6,   F7,    F8,     F9,   F10,       F11, F12, HOME,     UP,
                        PAGE_UP,   LEFT, RIGHT, END,    DOWN, PAGE_DOWN, INS, DEL, CTRL_HOME}) {
    // The closing colon makes the match exact: a second key in the log would stand before it.
    ASSERT_TRUE(probe.press(key).wait_for(concat("Keys:", logged(key), ":")));
    ASSERT_TRUE(probe.type("-").wait_for("Keys::"));
  }
  // Terminal drivers normally take these control bytes for flow control, suspend, quit, literal
  // input and end of file. Here they must neither be logged nor stop the program.
  EXPECT_TRUE(probe.type("a\x11\x13\x1A\x1C\x16\x04é").wait_for("Keys:aé:"));
}

TEST(TerminalConsole, TheLinuxConsoleHasItsOwnShiftTab) {
  TmuxSession probe(PROBE, {.prelude = "export TERM=linux"});
  ASSERT_TRUE(probe.wait_for(PAINTED));
  // With TERM=linux the bytes ESC and TAB are one key; a default KeyDecoder reads them as two.
  EXPECT_TRUE(probe.type("\033\t").wait_for(concat("Keys:", logged(Key::SHIFT_TAB), ":")));
}

TEST(TerminalConsole, ASearchTakesOnlyTheEscAndAFlushEverything) {
  TmuxSession probe(PROBE);
  ASSERT_TRUE(probe.wait_for(PAINTED));
  // The a stays queued behind the running search, so it is missing from the log until ESC ends the
  // search.
  ASSERT_TRUE(probe.type("*a").wait_for("Keys:(searching):"));
  probe.press(Key::UP).type("b").press(Key::ESC);
  ASSERT_TRUE(probe.wait_for(concat("Keys:(searching)a", logged(Key::UP), "b:")));
  // Sent in one piece, so that "lost" and the ESC come right behind the underscore that flushes
  // them.
  ASSERT_TRUE(probe.type("-c_lost\033").wait_for("Keys:c(flushed):"));
  EXPECT_TRUE(probe.type("d").wait_for("Keys:c(flushed)d:"));
}

TEST(TerminalConsole, WaitsForALargerWindowAndLosesNothing) {
  TmuxSession probe(PROBE, {.rows = 24});
  ASSERT_TRUE(probe.wait_for("too small: 80 x 24"));
  // Typed while the notice is up; the keys must wait for the form.
  probe.type("ab").resize(80, 25);
  ASSERT_TRUE(probe.wait_for("Keys:ab:"));

  probe.resize(60, 25);
  ASSERT_TRUE(probe.wait_for("too small: 60 x 25"));
  probe.type("c").resize(90, 30);
  ASSERT_TRUE(probe.wait_for("Keys:abc:"));
  EXPECT_TRUE(probe.wait_for(PAINTED));
  EXPECT_THAT(probe.screen(), Not(HasSubstr("too small")));
}

TEST(TerminalConsole, RefusesWhatIsNoTerminalOrCannotShowAForm) {
  const ShellResult piped = run_executable(PROBE.front());
  EXPECT_EQ(piped.status, 1);
  EXPECT_THAT(piped.output, MatchesRegex("[^\n]*needs a terminal[^\n]*\n"));

  for (const char* term : {"dumb", "no-such-terminal"}) {
    TmuxSession probe(PROBE, {.prelude = concat("export TERM=", term)});
    EXPECT_EQ(probe.wait_for_exit(), 1);
    EXPECT_TRUE(probe.wait_for("TERM does not name a terminal"));
    EXPECT_TRUE(probe.terminal_is_restored());
  }
}

TEST(TerminalConsole, TheLastProgramOfARunRestoresTheTerminalHoweverItEnds) {
  const std::vector<std::pair<std::function<void(TmuxSession&)>, int>> endings{
      {[](TmuxSession& probe) { probe.type("."); }, 0},
      {[](TmuxSession& probe) { probe.type("!"); }, 1},
      {[](TmuxSession& probe) { probe.type("\x03"); }, 1},
      {[](TmuxSession& probe) { probe.type("*").send_signal(SIGTERM); }, 1},
  };
  for (const auto& [end, status] : endings) {
    TmuxSession probe(PROBE, {.prelude = "stty erase '#'"});
    ASSERT_TRUE(probe.wait_for(PAINTED));
    // The ending is applied to a second probe, which the first one started; "Before:a:" shows that
    // it is running.
    ASSERT_TRUE(probe.type("a>").wait_for("Before:a:"));
    end(probe);
    EXPECT_EQ(probe.wait_for_exit(), status);
    EXPECT_TRUE(probe.terminal_is_restored());
  }
}

TEST(TerminalConsole, EndsWhenTheTerminalGoesAwayThoughTheHangUpIsIgnored) {
  // An ignored signal stays ignored across exec, so the probe is not killed by SIGHUP and has to
  // notice the lost terminal itself.
  TmuxSession probe(PROBE, {.prelude = "trap '' HUP"});
  ASSERT_TRUE(probe.wait_for(PAINTED));
  probe.close_terminal();
  EXPECT_EQ(probe.wait_for_exit(), 1);
}

TEST(Chaining, KeysTypedAheadReachTheProgramTheyWereMeantFor) {
  TmuxSession probe(PROBE);
  ASSERT_TRUE(probe.wait_for(PAINTED));
  // The first probe takes a and >, the second b, UP and >, and the third the rest. The F9 sequence
  // "\033[20~" is cut between two type() calls.
  probe.type("a>b\033[A>c\033[2").type("0~d").press(Key::ENTER);
  EXPECT_TRUE(probe.wait_for(concat("Keys:c", logged(Key::F9), "d", logged(Key::ENTER), ":")));
  EXPECT_EQ(probe.row(3), concat("Before:ab", logged(Key::UP), ":"));
}

TEST(Chaining, AProgramThatCannotBeStartedIsAnErrorAndTheConsoleGoesOn) {
  TmuxSession probe(PROBE);
  ASSERT_TRUE(probe.wait_for(PAINTED));
  EXPECT_TRUE(probe.type("?/a").wait_for("Keys:(53 MISSING)(64 ../bin/console-probe)a:"));
}

}  // namespace
}  // namespace zemlo
