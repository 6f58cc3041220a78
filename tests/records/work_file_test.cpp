/*
 * Exercises open_or_create_work_file and build_index_header against a temporary data folder. A
 * definition record, stored under APINV? for the file that is APINVABC on disk, says how the index
 * is to be laid out. The tests write such a record, ask for the work file, and look at the
 * outcome: a header, a usable file, or a RunTimeError with its number. The definition matters only
 * at creation, so several tests remove or spoil it to show which path was taken.
 */
#include "records/work_file.h"

#include <gmock/gmock.h>

#include <fstream>

#include "records/media_billing_log.h"
#include "records/unposted_invoice.h"
#include "tests/records/data_folder.h"

namespace zemlo {
namespace {

using testing::AllOf;
using testing::Property;
using testing::StrEq;
using testing::Throws;

class WorkFileTest : public DataFolderTest {
 protected:
  // Only the definition file is prepared, because making the invoice file is the work of the
  // function under test.
  void SetUp() override { create(definitions); }

  // The numbers in keys are, for each key, a count of segments and then a position, from 1, and a
  // length for each segment. So {2, 2, 4, 106, 10} is one key of two segments: 4 bytes from
  // position 2 and 10 bytes from position 106. A failed ASSERT in here leaves only this helper,
  // not the test that called it.
  void define_invoices(const char* length, const char* equal_keys, const std::vector<int>& keys) {
    // A definition from an earlier call has to go first, or the insert below would meet its own
    // entry name again. This lets one test try many definitions in turn.
    if (definitions.get_equal("APINV?")) {
      ASSERT_EQ(definitions.remove(), STATUS_SUCCESS);
    }
    *definitions = {.entry_name = "APINV?", .record_length = length, .equal_keys = equal_keys};
    for (std::size_t index = 0; index < keys.size(); ++index) {
      definitions->key_list.at(index) = std::to_string(keys[index]);
    }
    ASSERT_EQ(definitions.insert(), STATUS_SUCCESS);
  }

  void expect_open_fails(ErrorNumber number) {
    EXPECT_THAT([&] { open_or_create_work_file(invoices); },
                Throws<RunTimeError>(Property(&RunTimeError::number, number)));
  }

  std::filesystem::path index_path() const { return folder.path() / "APINVABC.IDX"; }

  IndexDefinitionFile definitions{files};
  UnpostedInvoiceFile invoices{files};
};

TEST_F(WorkFileTest, TheHeaderCarriesTheDefinition) {
  std::string expected(256, '\0');
  expected[5] = 15;
  // The count at the end is needed because the bytes include a zero, at which a plain C string
  // would stop. Each replacement is as long as what it replaces, so the header stays at 256 bytes.
  expected.replace(49, 9, "\xB0\x01\xC6\x01\x01\x01\x01\x00\x0E", 9);
  expected.replace(253, 2, "\x02\xFD");
  define_invoices("454", "N", {1, 1, 14});
  EXPECT_EQ(build_index_header(definitions, invoices.description()), expected);

  // Builds on the bytes expected above, so the two halves of this test cannot change places. The
  // key list below ends at the -1, and the numbers after it must leave no trace in the header.
  expected[53] = 0;
  expected.replace(58, 7, "\x02\x2C\x01\x04\x02\x00\x03", 7);
  define_invoices("454", "Y", {1, 1, 14, 2, 300, 4, 2, 3, -1, 1, 1, 99});
  EXPECT_EQ(build_index_header(definitions, invoices.description()), expected);
}

TEST_F(WorkFileTest, IsCreatedOnceAndThenOpenedWithoutItsDefinition) {
  define_invoices("454", "N", {2, 2, 4, 106, 10});
  open_or_create_work_file(invoices);
  *invoices = {.kind_letter = "A", .vendor_code = "ACME", .invoice_number = "1001"};
  ASSERT_EQ(invoices.insert(), STATUS_SUCCESS);
  invoices->kind_letter = "P";
  // The kind letter is outside both key segments, so the changed record still has the same key and
  // is refused.
  EXPECT_EQ(invoices.insert(), STATUS_DUPLICATE_KEY);
  // With the definition gone, the second open can succeed only by using the file that exists.
  // Finding the record with its "A" shows that it was not made anew.
  ASSERT_EQ(definitions.remove(), STATUS_SUCCESS);

  UnpostedInvoiceFile again(files);
  open_or_create_work_file(again);
  ASSERT_TRUE(again.get_equal("ACME", "1001"));
  EXPECT_EQ(again->kind_letter, "A");
}

TEST_F(WorkFileTest, AMissingOrUnusableDefinitionCreatesNothing) {
  expect_open_fails(ERROR_MISSING_RECORD);

  // A count of 40 segments needs 80 numbers after it, 81 in all, but only 80 are filled in.
  std::vector<int> past_the_list(80, 1);
  past_the_list.front() = 40;
  // In turn: no keys, no segments, no length, a position before the first byte, a negative length,
  // a length over 255, a segment that ends at 452 + 4 - 1 = 455 in a record of 454, and a list
  // that is too short for its count.
  const std::vector<std::vector<int>> bad_keys{{},         {0, 1, 14},  {1, 1, 0},   {1, 0, 4},
                                               {1, 1, -4}, {1, 1, 256}, {1, 452, 4}, past_the_list};
  for (const std::vector<int>& keys : bad_keys) {
    SCOPED_TRACE(testing::PrintToString(keys));
    define_invoices("454", "N", keys);
    expect_open_fails(ERROR_MISSING_RECORD);
  }
  // The keys are good here. Only the record length disagrees with the 454 used elsewhere.
  define_invoices("450", "N", {1, 1, 14});
  expect_open_fails(ERROR_MISSING_RECORD);
  EXPECT_FALSE(std::filesystem::exists(index_path()));
}

TEST_F(WorkFileTest, AFileWhoseRecordsAreGoneIsReportedAndNotMadeAnew) {
  define_invoices("454", "N", {1, 1, 14});
  // The temporary stream closes at the end of this statement, so the index is on disk before the
  // open. Its presence alone rules out creation, although a good definition is at hand.
  std::ofstream(index_path()).put('x');
  EXPECT_THAT([&] { open_or_create_work_file(invoices); },
              Throws<RunTimeError>(AllOf(
                  Property(&RunTimeError::number, ERROR_WORK_FILE),
                  Property(&RunTimeError::what,
                           StrEq("Your work file APINVABC cannot be opened. The file APINVABC is "
                                 "missing. Ask your administrator to check the installation.")))));
}

// No definition is stored for this log either, yet the call must return quietly where an invoice
// file would raise ERROR_MISSING_RECORD.
TEST_F(WorkFileTest, NothingIsCreatedForAModuleThatIsNotInstalled) {
  MediaBillingLogFile log(files);
  open_or_create_work_file(log);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "MBLOGABC.IDX"));
}

}  // namespace
}  // namespace zemlo
