/*
 * Lays out the single page of the accounting constants and binds its fields to the record in
 * constants_. The month must stay ahead of the year, because the period is guarded when the year
 * is accepted. Rows are given as numbers, so page text and field definitions have to be changed
 * together.
 */
#include "programs/masters/accounting_constants.h"

namespace zemlo {
namespace {

// The line after the opening one is row 3, which puts the period, on the fourth line, at row 6. A
// line added or removed moves everything below it.
constexpr std::string_view PAGE = R"(



       Current A/P accounting period                       __-__

       GL acct number for discounts on agency invoices     _______
                      for discounts on production invoices _______
                      for discounts on media invoices      _______

       GL acct number for pre-paid agency invoices         _______
                      for pre-paid production invoices     _______
                      for pre-paid media invoices          _______

       Number of months of vendor invoice history to keep  __
                                                                  __-__-__
                                                                     __:__
)";

// Counted from 1. The month takes columns 60 and 61 and the dash 62, so the year starts at COLUMN
// + 3 = 63.
constexpr int COLUMN = 60;

// What the six ledger accounts have in common; they differ only in name, value and row.
FieldDefinition account(std::string_view name, FieldValue value, int row) {
  return account_field({.name = name,
                        .value = value,
                        .row = row,
                        .column = COLUMN,
                        .required = true,
                        .minimum = "0",
                        .maximum = "9999.99"});
}

}  // namespace

FormDefinition AccountingConstants::form_definition() {
  AccountingConstantsRecord& record = *constants_;
  FormDefinition form{.title = "ACCOUNTING CONSTANTS", .main_file = &constants_};
  form.add_page(PAGE);
  // clang-format off
  form.add({
      digits_field({.name = "period_month", .value = record.period_month, .type = FIELD_MONTH,
                    .row = 6, .column = COLUMN, .required = true, .minimum = "1",
                    .maximum = "12"}),
      digits_field({.name = "period_year", .value = record.period_year, .row = 6,
                    .column = COLUMN + 3, .required = true, .minimum = "0", .maximum = "99"}),
      account("agency_discounts", record.discount_accounts.agency, 8),
      account("production_discounts", record.discount_accounts.production, 9),
      account("media_discounts", record.discount_accounts.media, 10),
      account("agency_prepaid", record.prepaid_accounts.agency, 12),
      account("production_prepaid", record.prepaid_accounts.production, 13),
      account("media_prepaid", record.prepaid_accounts.media, 14),
      {.name = "history_months", .value = record.history_months, .type = FIELD_NUMBER, .row = 16,
       .column = COLUMN, .required = true, .right_justify = true, .default_value = "03",
       .minimum = "01", .maximum = "24"},
  });
  // clang-format on
  form.add_stamp(record.changed.date, {17, 67}, record.changed.time, {18, 70});
  return form;
}

}  // namespace zemlo
