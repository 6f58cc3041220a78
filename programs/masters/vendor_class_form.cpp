#include "programs/masters/vendor_class.h"

namespace zemlo {
namespace {

constexpr std::string_view PAGE = R"(



                Classification code  __
                Description          _________________________


                Amounts invoiced
                    Month-to-date    ___________
                    Year-to-date     ___________
                    Prior year       ___________




                                                                   __-__-__
                                                                      __:__
)";

FieldDefinition invoiced(std::string_view name, FieldValue value, int row) {
  return amount_field({.name = name,
                       .value = value,
                       .row = row,
                       .column = 38,
                       .minimum = "0",
                       .maximum = "99999999.99"});
}

}  // namespace

FormDefinition VendorClass::form_definition() {
  VendorClassRecord& record = *classes_;
  FormDefinition form{.title = "Vendor Classification Record", .main_file = &classes_};
  form.add_page(PAGE);
  // clang-format off
  form.add({
      {.name = "code", .value = record.code, .row = 6, .column = 38, .required = true,
       .upper_case = true},
      {.name = "description", .value = record.name, .row = 7, .column = 38, .required = true},
      invoiced("month_to_date", record.invoiced_month_to_date, 11),
      invoiced("year_to_date", record.invoiced_year_to_date, 12),
      invoiced("prior_year", record.invoiced_prior_year, 13),
  });
  // clang-format on
  form.add_stamp(record.changed.date, {18, 68}, record.changed.time, {19, 71});
  return form;
}

}  // namespace zemlo
