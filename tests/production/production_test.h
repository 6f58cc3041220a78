/*
 * Types orders and invoices into the two production programs through a clerk and reads back the
 * records they stored. save_order works on whichever clerk it is handed, while save_invoice uses
 * the fixture's own and builds on enter_invoice. The remaining helpers make sample billing
 * records, edit the control record, or condense stored records and screen rows into short strings
 * for comparison.
 */
#pragma once

#include "programs/prod_invoice/production_invoice.h"
#include "programs/prod_order/production_order.h"
#include "tests/support/program_test.h"

namespace zemlo {

using Billing = ProductionBillingRecord;

// The steps that the tests of both production programs are made of.
class ProductionTest : public ProgramTest {
 protected:
  // Each starts its program and leaves the clerk in the billing list.
  static Clerk& save_order(Clerk& at, const char* po_number, const char* estimate,
                           const char* job = "101") {
    at.start<ProductionOrder>().press(F1).fill("vendor", "ACME").fill("po_number", po_number);
    at.fill_date("date", "03-10-26").fill("estimate", estimate).fill("client", "BOLT");
    return at.fill("job", job);
  }
  Clerk& save_invoice(const char* number, const char* amount,
                      std::initializer_list<const char*> po_numbers = {}) {
    clerk.start<ProductionInvoice>().press(F1);
    enter_invoice(number, amount);
    // Each order number is confirmed with its own ENTER before the closing F9. With no numbers the
    // loop does nothing and F9 follows the amount directly.
    for (const char* po_number : po_numbers) clerk.fill("po_number", po_number).press(ENTER);
    return clerk.press(F9);
  }

  Clerk& enter_invoice(const char* number, const char* amount) {
    clerk.fill("vendor_code", "ACME").fill("invoice_number", number);
    return clerk.fill_date("invoice_date", "03-12-26").fill("amount", amount);
  }

  // On a new billing record of an invoice.
  Clerk& name_job(const char* client, const char* job, const char* category = "110") {
    return clerk.fill("client", client).fill("job", job).fill("category", category);
  }

  // A record as another program might have left it.
  static Billing billing(const char* po_number, const char* net) {
    // The net is padded on the left to nine characters, so "100.00" becomes three blanks and the
    // number. The date and period start with the year, while typed dates end with it. Members not
    // named here keep their defaults.
    return {.client_code = "BOLT",
            .job_number = "0101",
            .billing_category = "110",
            .kind_code = "3",
            .source = "P",
            .billing_status = "O",
            .quote_mark = "5",
            .date = {"26", "03", "01"},
            .po_number = po_number,
            .vendor_code = "ACME",
            .description_text = "Proofs",
            .net_amount = Text<9>(pad_left(net, 9)),
            .period = {"26", "03"}};
  }

  // On the sample's quoted job.
  static Billing quote(const char* po_number, const char* net, const char* status = "B") {
    // Starting from the plain billing means that a changed default there reaches quotes too.
    Billing record = billing(po_number, net);
    record.job_number = "0102";
    record.source = "Q";
    record.billing_status = status;
    record.quote_mark = "2";
    return record;
  }

  template <class Change>
  void change_control(Change change) {
    // The lambda answers true itself, so a caller's change just assigns members and needs no
    // return value.
    installation.change_each<ProductionBillingControlRecord>([&](auto& control) {
      change(control);
      return true;
    });
  }

  // At least one billing must be stored, because back() of an empty list is undefined.
  Billing last_billing() { return stored<Billing>().back(); }

  std::string last_reporting_categories() {
    const Billing record = last_billing();
    return concat(record.net_reporting_category, "/", record.markup_reporting_category);
  }

  std::string log_actions() {
    std::string actions;
    // Actions are joined in the order read, so two entries with action A give "AA".
    for (const auto& entry : stored<ProductionBillingLogRecord>()) actions += entry.action.view();
    return actions;
  }

  std::string words(int row) const { return std::string(trim(clerk.row(row))); }
};

}  // namespace zemlo
