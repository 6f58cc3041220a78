/*
 * Holds the catalogue of data files to a written-out list of lengths and keys, then checks name
 * lookup, the module flags that shut files off, and what a record contains after a failed lookup
 * or without its module. The catalogue tests need no files on disk. The others run in a fresh
 * temporary folder, where the module flags are set before the file object is used and a file is
 * created before it is searched.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "records/catalogue.h"
#include "records/production_billing_control.h"
#include "records/production_billing_log.h"
#include "records/prof_reporting_category.h"
#include "tests/records/data_folder.h"

namespace zemlo {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// The length, then "number: offset/width ..." for each key, with "+" where keys may be equal.
std::string outline(const FileShape& shape) {
  // A two-part key in a 292-byte record gives "292, 0: 0/4 4/4".
  std::string text = std::to_string(shape.record_length);
  for (std::size_t number = 0; number < shape.keys.size(); ++number) {
    const KeyDefinition& key = shape.keys[number];
    // A key without segments is left out but still counts, so later keys keep their numbers. That
    // is why PBMASTER goes from 0 to 3.
    if (!key.segments.empty()) text += ", " + std::to_string(number) + ":";
    for (const Segment& segment : key.segments) {
      text += " " + std::to_string(segment.offset) + "/" + std::to_string(segment.width);
    }
    if (key.allows_equal_keys) text += " +";
  }
  return text;
}

TEST(Catalogue, HoldsEveryFileWithItsLengthAndKeys) {
  std::vector<std::string> found;
  for (const FileDescription* file : all_data_files()) {
    // The question mark shows that the real file name carries a user's suffix.
    found.push_back(concat(file->name, file->per_user ? "? " : " ", outline(file->shape)));
  }
  // The order of the catalogue is free, but a missing, extra or repeated file fails the match.
  EXPECT_THAT(found, UnorderedElementsAreArray({
                         "APVENDOR 333, 0: 0/4",
                         "KVVENDOR 125, 0: 0/4",
                         "CLIENT 302, 0: 0/4",
                         "APVCLASS 70, 0: 0/2",
                         "PBSHAND 27, 0: 0/2",
                         "APACCTCN 83, 0: 0/1",
                         "PBCONTRL 496, 0: 0/1",
                         "BILLCAT 101, 0: 0/3",
                         "PRCAT 33, 0: 0/3",
                         "GLACCTNN 45, 0: 0/7",
                         "JOB 292, 0: 0/4 4/4",
                         "KVIDX 379, 0: 0/8",
                         "APMASTER 291, 0: 0/4 104/10",
                         "APPAYMT 251, 0: 0/4 104/10",
                         "APHIST 56, 0: 0/4 4/10 44/1 +",
                         "APORDERS 159, 0: 0/4 29/18",
                         "APMANUAL 641, 0: 0/4 29/7",
                         "APRECUR 90, 0: 0/4 4/10",
                         "PBMASTER 185, 0: 0/12 29/1 +, 3: 36/5 41/4 +, 4: 41/4 45/10 +",
                         "PBRATES 50, 0: 0/15, 2: 0/1 1/4 12/3 +, 3: 0/1 1/4 5/4 12/3",
                         "MBMASTER 476, 0: 0/4 30/18",
                         "MBTYPE 179, 0: 0/4 4/12",
                         "APXREF 60, 0: 0/1 12/4 16/5 37/4 27/10",
                         "APINV? 454, 0: 1/4 105/10",
                         "PBLOG? 187, 0: 1/17 +",
                         "MBLOG? 483, 0: 0/4 30/18 +",
                     }));
}

TEST(Catalogue, FindsAFileOnlyByItsWholeName) {
  // A file that is not per user matches its exact name, while a per-user file needs three more
  // characters, as ZQ7 after PBLOG.
  EXPECT_EQ(find_data_file("JOB")->name, "JOB");
  EXPECT_EQ(find_data_file("PBLOGZQ7")->name, "PBLOG");
  // The names fail for different reasons: empty, wrong case, a suffix on a file that takes none, a
  // suffix that is absent, too short or too long, and one of the right length made of punctuation.
  for (const char* name : {"", "job", "JOBABC", "APINV", "APINVAB", "APINVABCD", "APINV../"}) {
    EXPECT_EQ(find_data_file(name), nullptr) << name;
  }
}

TEST(Catalogue, EachModuleGatesItsOwnFiles) {
  // Starts with all five modules installed and clears one, so the names returned are those that
  // depend on that flag alone.
  const auto shut_without = [](bool HandoverBlock::*module) {
    HandoverBlock handover{.time_billing_installed = true,
                           .prof_reporting_installed = true,
                           .ledger_installed = true,
                           .media_billing_installed = true,
                           .payables_installed = true};
    handover.*module = false;
    std::set<std::string_view> names;
    for (const FileDescription* file : all_data_files()) {
      // A file without an installed function belongs to no module. Testing for the function first
      // avoids calling an empty one.
      if (file->installed && !file->installed(handover)) names.insert(file->name);
    }
    return names;
  };
  using Block = HandoverBlock;
  // The set sorts its names, so the expected ones must be in alphabetical order.
  EXPECT_THAT(shut_without(&Block::time_billing_installed),
              ElementsAre("PBCONTRL", "PBLOG", "PBMASTER"));
  EXPECT_THAT(shut_without(&Block::prof_reporting_installed), ElementsAre("PRCAT"));
  EXPECT_THAT(shut_without(&Block::ledger_installed), ElementsAre("GLACCTNN"));
  EXPECT_THAT(shut_without(&Block::media_billing_installed),
              ElementsAre("MBLOG", "MBMASTER", "MBTYPE"));
  EXPECT_THAT(shut_without(&Block::payables_installed), ElementsAre("APVCLASS", "APXREF"));
}

TEST_F(DataFolderTest, ASettingKeepsTheBillingControlFileWithoutItsModule) {
  // This replaces the fixture's settings as a whole, so the user code ABC is gone for this test.
  handover.installation_settings = write_installation_settings({.billing_control_always = true});
  EXPECT_TRUE(ProductionBillingControlFile(files).installed());
  EXPECT_FALSE(ProductionBillingFile(files).installed());
}

TEST_F(DataFolderTest, WithoutProfReportingEveryCategoryIsFoundAndSaysSo) {
  ProfReportingCategoryFile categories(files);
  // No file is created beforehand, and the last check shows that opening and reading leave the
  // folder empty.
  categories.open();
  EXPECT_TRUE(categories.get_equal("123"));
  // Three blanks stand where the key would be, not the "123" asked for. With the 30 characters of
  // text they fill the whole 33-byte record.
  EXPECT_EQ(image_of(*categories), "   PROF. REPORTING NOT INSTALLED ");
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(DataFolderTest, AFailedLookupLeavesItsTextInTheName) {
  // The files below that belong to a module need it installed. None of them depends on
  // time_billing_installed, so that flag is left alone.
  handover.ledger_installed = handover.prof_reporting_installed = true;
  handover.media_billing_installed = handover.payables_installed = true;
  // Puts the text behind the given number of blanks. For most files that is the width of the key,
  // but for JOB it is 55, where the job's name starts.
  const auto at = [](int offset, std::string_view text) { return concat(fit("", offset), text); };
  const std::map<std::string_view, std::string> expected{
      {"APVENDOR", at(4, "*** Not in file ***")},
      {"KVVENDOR", at(4, "*** Not in file ***")},
      {"APVCLASS", at(2, "*** Not in file ***")},
      {"CLIENT", at(4, "*** Not in file ***")},
      {"GLACCTNN", at(7, "*** Not in file ***")},
      {"PRCAT", at(3, "*** Not in file ***")},
      {"JOB", at(55, "*** Not in Job file ***")},
      {"BILLCAT", at(3, "** Not a billing category")},
      {"MBTYPE", at(16, "*** Not in media type file ***")},
      {"KVIDX", "*** Not"},
      {"PBSHAND", ""},
      {"APMASTER", ""},
  };
  for (const auto& [name, image] : expected) {
    const FileDescription& description = *find_data_file(name);
    // The buffer is the record that the file works on, so it must outlive the file. It starts
    // blank, which makes the key searched for blank too.
    std::string buffer(description.shape.record_length, ' ');
    DataFile file(files, description, FieldValue(buffer));
    create(file);
    EXPECT_FALSE(file.get_equal()) << name;
    // Trimming just the right side keeps the leading blanks, so the position of the text is
    // checked as well.
    EXPECT_EQ(trim_right(buffer), image) << name;
  }
}

TEST_F(DataFolderTest, AProductionLogEntryIsWrittenWithABlankFlag) {
  handover.time_billing_installed = true;
  ProductionBillingLogFile log(files);
  create(log);
  *log = {.action = "A", .billing = {.client_code = "BOLT"}, .flag = "X"};
  ASSERT_EQ(log.insert(), STATUS_SUCCESS);
  ASSERT_TRUE(log.get_first());
  // The flag is the last byte of the record, so a stored X would survive the trimming and fail the
  // comparison.
  EXPECT_EQ(trim_right(log.stored_image()), "ABOLT");
}

}  // namespace
}  // namespace zemlo
