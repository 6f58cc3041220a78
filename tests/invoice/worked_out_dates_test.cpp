#include "programs/media_invoice/media_invoice.h"
#include "programs/prod_invoice/production_invoice.h"
#include "tests/support/program_test.h"

namespace zemlo {
namespace {

class WorkedOutDatesTest : public ProgramTest {
 protected:
  // The six characters of a date, as the record holds them.
  std::string held(std::string_view date) const {
    return concat(clerk.field(date, 1).value, clerk.field(date, 2).value,
                  clerk.field(date, 3).value);
  }
};

// Both vendors pay in 30 days and allow their discount for 10.
TEST_F(WorkedOutDatesTest, ProductionAndMediaInvoicesKeepTheirLeadingZeros) {
  struct Case {
    const char* vendor;
    Clerk& (*start)(Clerk&);
  };
  for (const Case& each :
       {Case{"ACME", [](Clerk& who) -> Clerk& { return who.start<ProductionInvoice>(); }},
        {"GAZT", [](Clerk& who) -> Clerk& { return who.start<MediaInvoice>(); }}}) {
    SCOPED_TRACE(each.vendor);
    each.start(clerk).press(F1).fill("vendor_code", each.vendor).fill("invoice_number", "1");
    clerk.fill_date("invoice_date", "03-10-26").go_to("discount_date");
    EXPECT_EQ(clerk.text_at({11, 16}, 8) + " " + clerk.text_at({13, 16}, 8), "04-09-26 03-20-26");
    EXPECT_EQ(held("due_date") + " " + held("discount_date"), "040926 032026");
  }
}

}  // namespace
}  // namespace zemlo
