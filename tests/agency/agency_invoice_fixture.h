#pragma once

#include "programs/agency/agency_invoice.h"
#include "tests/support/program_test.h"

namespace zemlo {

class AgencyInvoiceTest : public ProgramTest {
 protected:
  void SetUp() override { clerk.start<AgencyInvoice>().press(F1); }

  Clerk& start_invoice(std::string_view vendor, std::string_view number) {
    return clerk.fill("vendor_code", vendor).fill("invoice_number", number);
  }

  // A new invoice of 03-10-26 for 100.00, with the cursor behind the amount.
  Clerk& type_invoice(std::string_view vendor, std::string_view number) {
    return start_invoice(vendor, number)
        .fill_date("invoice_date", "03-10-26")
        .fill("amount", "100");
  }

  // From Add to the Change of a saved invoice.
  Clerk& change_invoice(std::string_view number) {
    return clerk.press(ESC, F4).fill("invoice_number", number).press(F9, F2);
  }

  UnpostedInvoiceRecord saved(std::string_view vendor, std::string_view number) {
    return installation.find<UnpostedInvoiceRecord>(vendor, number);
  }
};

}  // namespace zemlo
