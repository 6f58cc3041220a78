/*
 * Checks how an installation folder and its zemlo.toml turn into the HandoverBlock that programs
 * start from: the defaults when there is no file, the place each setting takes in the block, and
 * the message for a setting that is refused. The tests work in a temporary folder of their own,
 * and open_with writes the settings and opens the folder in one step. Expected settings are built
 * with write_installation_settings, so they are compared in their encoded form.
 */
#include "suite/menu/installation.h"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/installation_settings.h"
#include "tests/support/shell.h"
#include "tests/support/temporary_folder.h"

namespace zemlo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class InstallationTest : public testing::Test {
 protected:
  // The folder member is ready by the time this body runs, although it is declared further down.
  // The database file is left empty.
  InstallationTest() { std::ofstream(folder.path() / "zemlo.db").flush(); }

  HandoverBlock open_with(std::string_view settings) const {
    // The unnamed stream closes at the end of this statement, so the text is on disk before it is
    // read. Opening it also empties the file, which lets one test try many settings in turn.
    std::ofstream(folder.path() / "zemlo.toml") << settings;
    return open_installation(folder.path());
  }

  TemporaryFolder folder;
};

TEST_F(InstallationTest, NeedsNoSettingsFile) {
  // A relative path goes in, yet the block must carry the absolute one with a slash at its end.
  const HandoverBlock block = open_installation(std::filesystem::relative(folder.path()));
  EXPECT_EQ(block, (HandoverBlock{.handover_tag = "QUENTARO",
                                  .data_path = canonical(folder.path()).string() + "/",
                                  .time_billing_installed = true,
                                  .prof_reporting_installed = true,
                                  .ledger_installed = true,
                                  .media_billing_installed = true,
                                  .payables_installed = true,
                                  .installation_settings = write_installation_settings({}),
                                  .return_program = "QUENTARO"}));
}

TEST_F(InstallationTest, ANewInstallationsSettingsAreTheDefaults) {
  const std::filesystem::path fresh = folder.path() / "fresh";
  ASSERT_EQ(run_executable("zemlo-files", {"init", fresh}).status, 0);
  const HandoverBlock as_written = open_installation(fresh);
  // The removal succeeds only if init did write a settings file; otherwise the two blocks compared
  // would both come from the same bare folder.
  ASSERT_TRUE(remove(fresh / "zemlo.toml"));
  EXPECT_EQ(as_written, open_installation(fresh));
}

TEST_F(InstallationTest, EverySettingReachesTheBlock) {
  // Some settings turn round or change name on the way: hint = false becomes hint_off = true, and
  // rule sets the palette's border. The user AB1 and the user ZQ7 of period_change share a key but
  // end up in different fields.
  const HandoverBlock block = open_with(R"(
    user = "AB1"
    network = true
    date_order = "day-first"
    hint = false
    change_warning = false
    billing_control_always = true
    return_program = "MENU2"
    [modules]
    time_billing = false
    ledger = false
    payables = false
    [period_change]
    user = "ZQ7"
    word_hash = "$6$salt$hash"
    [colors]
    normal = "light-green on black"
    rule = "brown"
    [hot_keys]
    list_help = "F11"
    help = "F8"
    second_calculator = "F12"
  )");
  EXPECT_EQ(block.installation_settings,
            write_installation_settings(
                {.network_mode = true,
                 .user_code = "AB1",
                 .palette = {.border = BROWN, .normal_colors = {LIGHT_GREEN, BLACK}},
                 .date_order = DateOrder::DAY_FIRST,
                 .billing_control_always = true,
                 .change_warning = false,
                 .hot_keys = {.list_help = Key::F11, .second_popup = Key::F12, .help = Key::F8},
                 .hint_off = true}));
  EXPECT_EQ(block.return_program, "MENU2");
  EXPECT_FALSE(block.time_billing_installed || block.ledger_installed || block.payables_installed);
  // These two modules are not mentioned in the settings, so a modules section switches off just
  // what it names.
  EXPECT_TRUE(block.prof_reporting_installed && block.media_billing_installed);
  EXPECT_EQ(block.privileged_user_code, "ZQ7");
  EXPECT_EQ(block.period_change_word_hash, "$6$salt$hash");
}

TEST_F(InstallationTest, ABadSettingIsRefusedWithItsLine) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"hint = true\nuser = ", "zemlo.toml, line 2: this is not how a setting is written"},
      {"user = 'AB1'\nuser = 'AB2'", "zemlo.toml, line 2: this is not how a setting is written"},
      {"\n\nusr = 'ABC'", "line 3: there is no setting \"usr\""},
      {"[modules]\nledger = true\nhint = false", "line 3: there is no setting \"hint\""},
      {"\n[colours]", "line 2: there is no setting \"colours\""},
      {"modules = true", "line 1: modules must be a section"},
      {"network = 1", "line 1: network must be true or false"},
      {"user = 123", "line 1: user must be three of"},
      {"user = '../'", "line 1: user must be three of"},
      {"date_order = 'year-first'", "line 1: date_order must be"},
      {"return_program = '/bin/sh'", "line 1: return_program must be"},
      {"[period_change]\nword_hash = 'SESAME'", "line 2: word_hash must be a hash"},
      {"[colors]\nfield = 'pink on blue'", "line 2: field must be like"},
      {"[colors]\nerror = 'red on red'", "line 2: error must be like"},
      {"[hot_keys]\nhelp = 'F9'", "line 2: help must be one of"},
      {"[hot_keys]\ncalculator = 'F3'", "line 2: calculator must be"},
      {"[hot_keys]\nlist_help = 'F1'", "line 2: list_help must be another key than that of help"},
      {"[hot_keys]\nhelp = 'F12'", "line 2: help must be another key than that of calculator"},
  };
  for (const auto& each : cases) {
    // The call is wrapped in a lambda because the matcher has to run it itself to catch the
    // exception; the text need only be part of the message.
    EXPECT_THAT([&] { open_with(each.first); },
                ThrowsMessage<std::runtime_error>(HasSubstr(each.second)));
  }
}

}  // namespace
}  // namespace zemlo
