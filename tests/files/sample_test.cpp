/*
 * Checks the installation that init makes with --sample: that its dates fit one accounting period,
 * that its records cover the kinds the programs tell apart, and that codes used in one file exist
 * in the file they refer to. SetUp makes the installation before each test. Most checks compare
 * sets gathered by values, so there neither the order of the records nor their number matters.
 */
#include <set>

#include "records/accounting_constants.h"
#include "records/billing_category.h"
#include "records/gl_account.h"
#include "records/job.h"
#include "records/media_billing.h"
#include "records/media_type.h"
#include "records/posted_invoice.h"
#include "records/production_billing.h"
#include "records/production_billing_control.h"
#include "records/prof_reporting_category.h"
#include "records/purchase_order.h"
#include "records/secondary_vendor.h"
#include "tests/files/files_command_fixture.h"

namespace zemlo {
namespace {

using testing::IsSubsetOf;
using testing::IsSupersetOf;

class SampleTest : public FilesCommandTest {
 protected:
  // If init fails here, GoogleTest does not run the body of the test, which would have no files to
  // read.
  void SetUp() override { ASSERT_EQ(run({"init", folder, "--sample"}), 0) << errors; }

  // What these members hold together in the file's records, blanks left out.
  template <class Record, class... Members>
  std::set<std::string> values(Members Record::*... members) {
    std::set<std::string> found;
    for (const Record& record : stored<Record>()) {
      // Several members are joined into one value, so a pair matches only where a single record
      // holds both parts.
      const std::string value = concat(image_of(record.*members)...);
      // A blank field refers to nothing and would fail the subset checks. Cutting the blanks at
      // the end lets fields of different width be compared, and lets a value match a literal such
      // as "N".
      if (!fn_is_blank(value)) found.emplace(trim_right(value));
    }
    return found;
  }
};

TEST_F(SampleTest, StandsInTheCurrentPeriod) {
  // Year 31 and month 12, that is December 2031. A file without records makes at throw, which
  // fails the test too.
  EXPECT_EQ(stored<AccountingConstantsRecord>().at(0).period_yymm(), "3112");
  const auto control = stored<ProductionBillingControlRecord>().at(0);
  EXPECT_EQ(control.period_year, "2031");
  EXPECT_EQ(control.period_yymm(), "3112");
  EXPECT_EQ(stored<ProductionBillingRecord>().at(0).date.yymmdd(), "311221");

  const auto invoice = stored<PostedInvoiceRecord>().at(1);
  EXPECT_EQ(invoice.invoice_number, "A-7001");
  // The terms reach into the next year: 5 January 2032, for an invoice in a sample whose period is
  // December 2031.
  EXPECT_EQ(invoice.terms.discount_date.yymmdd(), "320105");
}

TEST_F(SampleTest, HasSomethingOfEveryKind) {
  // The sample may hold further values, but the test fails as soon as one of those listed is gone.
  EXPECT_THAT(values(&VendorRecord::separate_check), IsSupersetOf({"N", "Y"}));
  EXPECT_THAT(values(&GlAccountRecord::memo_flag), IsSupersetOf({"N", "Y"}));
  EXPECT_THAT(values(&JobRecord::status), IsSupersetOf({"O", "C", "I", "F", "S"}));
  EXPECT_THAT(values(&MediaTypeRecord::billing_type), IsSupersetOf({"N", "G", "C", "B", "R", "O"}));
  EXPECT_THAT(values(&PostedInvoiceRecord::payables_type), IsSupersetOf({"A", "M", "P"}));
  EXPECT_THAT(values(&PurchaseOrderRecord::kind_letter), IsSupersetOf({"A", "M", "P"}));
  EXPECT_TRUE(stored<ProductionBillingControlRecord>().at(0).has_quote_values());
  // The newline in front makes sure that the table's heading starts a line, with the user directly
  // below it.
  EXPECT_THAT(file_text("zemlo.toml"), testing::HasSubstr("\n[period_change]\nuser = \"ZQ7\""));
}

TEST_F(SampleTest, ItsFilesAgreeWithEachOther) {
  std::vector<std::string> twins;
  for (const VendorRecord& vendor : stored<VendorRecord>()) {
    const SecondaryVendorRecord twin = copy_vendor_to_secondary(vendor);
    twins.emplace_back(trim_right(image_of(twin)));
  }
  // Compares whole lines in their order, so a twin that is missing, additional, changed or out of
  // place fails.
  EXPECT_EQ(dump("KVVENDOR"), twins);

  // Kept as a matcher for the four account fields below. An empty set is a subset too, so a field
  // that is blank in every record passes.
  const auto accounts = IsSubsetOf(values(&GlAccountRecord::number));
  EXPECT_THAT(values(&VendorRecord::payables_account), accounts);
  EXPECT_THAT(values(&VendorRecord::expense_account), accounts);
  EXPECT_THAT(values(&PostedInvoiceRecord::credit_account), accounts);
  EXPECT_THAT(values(&BillingCategoryRecord::markup_account), accounts);
  EXPECT_THAT(values(&PostedInvoiceRecord::vendor_code), IsSubsetOf(values(&VendorRecord::code)));

  using Billing = ProductionBillingRecord;
  // Client and job are looked up together: a job number that exists only under another client does
  // not count.
  EXPECT_THAT(values(&Billing::client_code, &Billing::job_number),
              IsSubsetOf(values(&JobRecord::client_code, &JobRecord::number)));
  EXPECT_THAT(values(&Billing::po_number), IsSubsetOf(values(&PurchaseOrderRecord::order_number)));
  EXPECT_THAT(values(&Billing::net_reporting_category),
              IsSubsetOf(values(&ProfReportingCategoryRecord::code)));
  // A media type likewise belongs to its client, so the code alone would not be enough.
  EXPECT_THAT(values(&MediaBillingRecord::client_code, &MediaBillingRecord::media_type),
              IsSubsetOf(values(&MediaTypeRecord::client_code, &MediaTypeRecord::code)));
}

}  // namespace
}  // namespace zemlo
