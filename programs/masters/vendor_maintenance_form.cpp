#include "programs/masters/vendor_maintenance.h"

namespace zemlo {
namespace {

constexpr std::string_view PAGE = R"(
         Vendor code              ____                                   -  -
                                                                            :
         Name                     _________________________
         Address                  _________________________
                                  _________________________
                                  ______________________________
         Attention                ____________________

         Accounting Contact                      Need 1099?        _
           Name   ____________________           Federal Id no.    ____________
           Phone  ____________                   Account number    __________

         Vendor classification    __             Amounts paid
         Default A/P account      _______          Month-to-date   ___________
         Default expense account  _______          Year-to-date    ___________
         Discount percent         _____            Prior year      ___________
         Discount days            ___
         Payment due days         ___            Last invoice date __-__-__
         Separate check?          _              Last check date   __-__-__
         Commission percent       _____
)";

constexpr int LEFT = 35;
constexpr int RIGHT = 68;

FieldDefinition default_account(std::string_view name, FieldValue value, int row) {
  return account_field({.name = name,
                        .value = value,
                        .row = row,
                        .column = LEFT,
                        .minimum = "0001.00",
                        .maximum = "9999.99"});
}

FieldDefinition percent(std::string_view name, FieldValue value, int row) {
  return amount_field({.name = name,
                       .value = value,
                       .row = row,
                       .column = LEFT,
                       .minimum = "0",
                       .maximum = "99.99"});
}

FieldDefinition days(std::string_view name, FieldValue value, int row) {
  return {.name = name,
          .value = value,
          .type = FIELD_NUMBER,
          .row = row,
          .column = LEFT,
          .right_justify = true,
          .minimum = "0",
          .maximum = "999"};
}

FieldDefinition paid(std::string_view name, FieldValue value, int row) {
  return amount_field({.name = name,
                       .value = value,
                       .row = row,
                       .column = RIGHT,
                       .minimum = "-9999999.99",
                       .maximum = "99999999.99"});
}

}  // namespace

FormDefinition VendorMaintenance::form_definition() {
  VendorRecord& vendor = *vendors_;
  FormDefinition form{.title = "VENDOR RECORD", .main_file = &vendors_};
  form.add_page(PAGE);
  // clang-format off
  form.add({
      {.name = "code", .value = vendor.code, .row = 3, .column = LEFT, .required = true,
       .upper_case = true},
      {.name = "name", .value = vendor.name, .row = 5, .column = LEFT, .required = true},
      {.name = "address", .value = vendor.address.line_1, .row = 6, .column = LEFT},
      {.name = "address", .value = vendor.address.line_2, .row = 7, .column = LEFT},
      {.name = "address", .value = vendor.address.line_3, .row = 8, .column = LEFT},
      {.name = "attention", .value = vendor.attention, .row = 9, .column = LEFT},
      {.name = "contact_name", .value = vendor.contact_name, .row = 12, .column = 19},
      {.name = "contact_phone", .value = vendor.contact_phone, .row = 13, .column = 19},
      {.name = "classification", .value = vendor.class_code, .row = 15, .column = LEFT,
       .required = true, .upper_case = true},
      default_account("payables_account", vendor.payables_account, 16),
      default_account("expense_account", vendor.expense_account, 17),
      percent("discount_percent", vendor.terms.discount_percent, 18),
      days("discount_days", vendor.terms.discount_days, 19),
      days("due_days", vendor.terms.due_days, 20),
      yes_or_no_field({.name = "separate_check", .value = vendor.separate_check, .row = 21,
                       .column = LEFT, .required = true, .default_value = "N"}),
      percent("commission_percent", vendor.commission_percent, 22),
      yes_or_no_field({.name = "needs_1099", .value = vendor.needs_1099, .row = 11,
                       .column = RIGHT, .required = true}),
      {.name = "federal_id", .value = vendor.federal_id, .row = 12, .column = RIGHT},
      {.name = "account_number", .value = vendor.account_number, .row = 13, .column = RIGHT},
      paid("month_to_date", vendor.paid_month_to_date, 16),
      paid("year_to_date", vendor.paid_year_to_date, 17),
      paid("prior_year", vendor.paid_prior_year, 18),
  });
  // clang-format on
  form.add_date(vendor.last_invoice_date, {.name = "last_invoice", .row = 20, .column = RIGHT});
  form.add_date(vendor.last_check_date, {.name = "last_check", .row = 21, .column = RIGHT});
  form.add_stamp(vendor.changed.date, {3, 72}, vendor.changed.time, {4, 75});
  return form;
}

}  // namespace zemlo
