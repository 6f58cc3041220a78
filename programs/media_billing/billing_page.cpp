/*
 * Lays out the billing page as field definitions that lie on one billing record. Rows are fixed
 * here, while the columns of the blocks come from the BillingPage passed in, so pictures that
 * differ can share the same fields and bounds. The blocks are added from top to bottom, and the
 * screen relies on that order when it looks for the end of a record. The two media helpers set
 * common bounds and leave the rest of a definition to amount_field.
 */
#include "programs/media_billing/billing_page.h"

#include "programs/media_billing/billing_amounts.h"

namespace zemlo {
namespace {

// clang-format off
void add_heading(FormDefinition& form, MediaBillingRecord& record, const BillingPage& page) {
  const int left = page.names_column;
  const int right = page.period_column;
  // begin_record_with_defaults stores the defaults given here in a new record: the source comes
  // from the page, the status starts as B. The year stands three columns after the month, at 63
  // when period_column is 60.
  form.add({
      {.name = "mb_client", .value = record.client_code, .type = FIELD_DISPLAY_ONLY, .row = 3,
       .column = left},
      {.name = "mb_contract", .value = record.mb_contract, .row = 4, .column = left,
       .upper_case = true},
      {.name = "media_type", .value = record.media_type, .row = 5, .column = left, .required = true,
       .upper_case = true},
      digits_field({.name = "billing_month", .value = record.billing_period.month,
                    .type = FIELD_MONTH, .row = 3, .column = right, .required = true,
                    .minimum = "01", .maximum = "12"}),
      digits_field({.name = "billing_year", .value = record.billing_period.year, .type = FIELD_YEAR,
                    .row = 3, .column = right + 3, .required = true, .minimum = "00",
                    .maximum = "99"}),
      {.name = "source", .value = record.source, .row = 4, .column = right, .required = true,
       .upper_case = true, .default_value = std::string(page.default_source), .allowed = "CIA"},
      {.name = "billing_status", .value = record.status, .row = 5, .column = right,
       .required = true, .upper_case = true, .default_value = "B", .allowed = "HICB"},
  });
  // The stamp does not follow the page's columns, so a picture has to leave these places free.
  form.add_stamp(record.changed_on, {4, 70}, record.changed_at, {5, 73});

  int row = 6;
  for (Text<50>& line : record.description_lines) {
    // The loop has no index, so the first line is known by its address. It must be filled in; the
    // others may stay blank. Rows 6 to 9 are free for them, as the vendor code stands on row 10.
    const bool is_first = &line == &record.description_lines.front();
    form.add({.name = "description", .value = line, .row = row++, .column = left,
              .required = is_first});
  }
}

void add_vendor_side(FormDefinition& form, MediaBillingRecord& record, const BillingPage& page) {
  // With vendor_column at 16, the gross stands at 16, the percentage at 39, the commission at 47
  // and the net at 64. The vendor code alone lines up with the names above.
  const int left = page.vendor_column;
  form.add({
      {.name = "mb_vendor", .value = record.vendor_code, .type = FIELD_DISPLAY_ONLY, .row = 10,
       .column = page.names_column},
      {.name = "mb_invoice", .value = record.invoice_number, .type = FIELD_DISPLAY_ONLY, .row = 10,
       .column = left + 48},
      media_amount_field({.name = "vendor_gross", .value = record.vendor_gross, .row = 11,
                          .column = left, .required = true}),
      media_percent_field({.name = "vendor_commission_percent", .value = record.commission_percent,
                           .row = 11, .column = left + 23}),
      media_amount_field({.name = "vendor_commission", .value = record.vendor_commission, .row = 11,
                          .column = left + 31, .required = true}),
      media_amount_field({.name = "vendor_net", .value = record.vendor_net, .row = 11,
                          .column = left + 48, .required = true}),
  });
}

void add_client_side(FormDefinition& form, MediaBillingRecord& record, int left) {
  // Row 13 has to stay free of fields at this column, because show_billing_type writes there.
  form.add(media_percent_field({.name = "markup_percent", .value = record.markup_percent, .row = 14,
                                .column = left}));
  int row = 15;
  // The order of billing_lines decides the rows, from 15 downwards. The account and category names
  // repeat from line to line, so the rules tell these fields apart by the value they lie on.
  for (const BillingLine& line : billing_lines(record)) {
    form.add({
        media_amount_field({.name = line.name, .value = line.amount, .row = row, .column = left}),
        account_field({.name = "billing_account", .value = line.booking.account, .row = row,
                       .column = left + 22}),
        digits_field({.name = "billing_category", .value = line.booking.category, .row = row,
                      .column = left + 47, .minimum = "001", .maximum = "999"}),
    });
    ++row;
  }
}

void add_discount_and_comments(FormDefinition& form, MediaBillingRecord& record, int left) {
  form.add({
      media_percent_field({.name = "billing_discount_percent", .value = record.discount_percent,
                           .row = 21, .column = left}),
      media_amount_field({.name = "billing_discount", .value = record.discount_amount, .row = 21,
                          .column = left + 22}),
  });
  form.add_date(record.discount_expiry,
                {.name = "discount_expiry", .row = 21, .column = left + 42, .this_month = true});
  // The comments must stay the last field: leaving them files the record, and a blank MB contract
  // sends the clerk to the form's last field.
  form.add({.name = "comments", .value = record.comments, .row = 22, .column = left});
}
// clang-format on

}  // namespace

void add_billing_page(FormDefinition& form, MediaBillingRecord& record, const BillingPage& page) {
  form.add_page(page.picture);
  add_heading(form, record, page);
  add_vendor_side(form, record, page);
  add_client_side(form, record, page.client_column);
  add_discount_and_comments(form, record, page.discount_column);
}

FieldDefinition media_amount_field(FieldDefinition field) {
  // Both bounds are ten characters long, the minus sign taking the place of a digit. Bounds that
  // the caller has set are overwritten.
  field.minimum = "-999999.99";
  field.maximum = "9999999.99";
  return amount_field(std::move(field));
}

FieldDefinition media_percent_field(FieldDefinition field) {
  // A negative percentage is out of bounds, and so is a full 100.
  field.minimum = "0";
  field.maximum = "99.99";
  return amount_field(std::move(field));
}

}  // namespace zemlo
