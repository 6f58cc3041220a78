#pragma once

#include <string_view>

#include "engine/form_definition.h"
#include "records/media_billing.h"

namespace zemlo {

constexpr int BILLING_PAGE = 1;

// A program's picture of the billing screen, and the column at which each block of fields begins.
struct BillingPage {
  std::string_view picture;
  int names_column = 0;   // client code, MB contract, media type, description, vendor code
  int period_column = 0;  // billing month, source, status
  int vendor_column = 0;
  int client_column = 0;
  int discount_column = 0;  // and the comments
  std::string_view default_source;
};

// Its fields lie on `record`, not on the form's main record.
void add_billing_page(FormDefinition& form, MediaBillingRecord& record, const BillingPage& page);

// An amount within the bounds of all media amounts.
FieldDefinition media_amount_field(FieldDefinition field);
FieldDefinition media_percent_field(FieldDefinition field);

}  // namespace zemlo
