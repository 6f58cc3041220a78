// The system as a clerk meets it: from the menu into each program, a saved record, and back.
#include <gmock/gmock.h>

#include "suite/menu/program_list.h"
#include "tests/support/keystrokes.h"
#include "tests/support/tmux_session.h"
#include "tests/system/agency.h"

namespace zemlo {
namespace {

using testing::ContainsRegex;

constexpr std::string_view MENU = "a letter=Start";

struct Visit {
  std::string_view keys;  // from the program's first screen until it has ended
  // For each file, a regular expression that only the saved record matches.
  std::map<std::string, std::string> saved;
};

// A date is typed whole, or is the first of the month that the form offers: any today will do.
const std::map<std::string_view, Visit> VISITS{
    {"BORVELIN",
     {"F1 ACME Enter I-77 F9 1 F9 5 F9 F1 BOLT Enter 101 Enter 110 F9 5 F9 Esc F9 Esc Esc",
      {{"APINVUSR", "^PACME.*I-77 .* 5.00"}, {"PBMASTER", "BOLT0101110[^\n]*ACMEI-77 "}}}},
    {"DELMORAN",
     {"F1 GAZT Enter I-77 F9 1 F9 10 F9 BOLT Enter C-77 Enter Enter "
      "C-77 Enter RADIO F9 1 Enter 26 F9 Jingles F9 Esc Esc",
      {{"APINVUSR", "^MGAZT.*I-77 .* 8.50"}, {"MBMASTER", "C-77 +Jingles[^\n]*GAZTI-77 "}}}},
    {"GOLVANTE",
     {"F1 RENT Enter I-77 F9 1 F9 5 F9 Esc Esc", {{"APINVUSR", "^ARENT.*I-77 .* 5.00"}}}},
    {"CASTIMOR",
     {"F1 ACME Enter Enter 77 F9 1 Down Down 5 F9 BOLT Enter 101 F9 F1 110 F9 5 F9 Esc F9 Esc Esc",
      {{"APORDERS", "ACMEAcme Printing +00077 "}, {"PBMASTER", "BOLT0101110[^\n]*00077ACME"}}}},
    {"FENTARIS",
     {"F1 GAZT Enter BOLT Enter C-77 F9 1 F9 10 Enter "
      "Enter RADIO F9 1 Enter 26 F9 Jingles F9 10 F9 Esc Esc",
      {{"APORDERS", "GAZTHarbor Gazette +C-77 "}, {"MBMASTER", "C-77 +Jingles"}}}},
    {"OLVINTER", {"F1 RENT Enter 77 F9 1 F9 Esc Esc", {{"APORDERS", "RENT[^\n]*00077 "}}}},
    {"HESTORIN",
     {"F1 ACME Enter Enter 77 F9 1 F9 0 Enter 1010 F9 Esc Esc",
      {{"APMANUAL", "^ACMEAcme Printing +0000077"}}}},
    {"KORVANDE",
     {"F1 ACME Enter A-7001 F9 Y F9 Esc Esc", {{"APPAYMT", "^ACME.*A-7001 .* 500.00"}}}},
    {"MIRVOLAN",
     {"F1 RENT Enter R-77 Enter Office Enter 1 Enter 6100 Enter 2000 F9 1 F9 Esc Esc",
      {{"APRECUR", "^RENTR-77 +Office"}}}},
    {"JULMERAN",
     {"Enter F1 DESK Enter I-77 F9 1 Enter 1 Enter 26 Enter 1 Enter 1 Enter 26 F9 A F9 2000 F9 "
      "10 F9 Esc Esc",
      {{"APMASTER", "I-77 +010126010126 +AP +10.00"}}}},
    {"LUMBERIS",
     {"F1 INK Enter Inkwell F9 PR F9 N F9 Esc Esc",
      {{"APVENDOR", "INK Inkwell"}, {"KVVENDOR", "INK Inkwell"}}}},
    {"PELMORIS", {"F1 ZZ Enter Cafés Enter 12 F9 Esc Esc", {{"APVCLASS", "ZZCafés +12.00"}}}},
    {"NOSTARIL", {"Down 6200 F9", {{"APACCTCN", "^1  ..6200.00"}}}},
};

class EveryProgramTest : public testing::TestWithParam<int> {};

TEST_P(EveryProgramTest, StartsFromTheMenuSavesARecordAndComesBack) {
  const Visit& visit = VISITS.at(MENU_ITEMS[GetParam()].program);
  const Agency agency;
  TmuxSession clerk({"QUENTARO", agency.path()});
  ASSERT_TRUE(clerk.wait_for(MENU));
  clerk.press(key_of(static_cast<char>('A' + GetParam())));
  ASSERT_TRUE(clerk.wait_until_gone(MENU));
  ASSERT_TRUE(clerk.type(keystrokes(visit.keys)).wait_for(MENU));
  EXPECT_EQ(clerk.press(Key::ESC).wait_for_exit(), 0);

  EXPECT_TRUE(clerk.terminal_is_restored());
  // The database was closed in good order: all of it is in the one file, and the log is empty.
  EXPECT_EQ(file_size(agency.path() / "zemlo.db-wal"), 0);
  for (const auto& [file, record] : visit.saved) {
    EXPECT_THAT(agency.dump(file), ContainsRegex(record));
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryProgramTest, testing::Range(0, MENU_ITEM_COUNT),
                         [](const auto& test) { return concat(MENU_ITEMS[test.param].program); });

}  // namespace
}  // namespace zemlo
