#pragma once

#include <string_view>

#include "engine/form_state.h"
#include "programs/prod_billing/billing_codes.h"
#include "programs/prod_billing/notice.h"

namespace zemlo {

// The values and texts in which the billing of an invoice differs from that of an order.
struct BillingPolicy {
  // A purchase is a record that is no quote.
  std::string_view purchase_source;
  std::string_view purchase_status;  // what a new one is given
  std::string_view statuses_on_unquoted_job;
  std::string_view statuses_without_open_quote;
  EntryMode applies_to_quote_in = MODE_ADD;  // where an open quote makes the status "A" unasked

  // Otherwise the status gives a quote those of its billing category, as it does a purchase.
  bool quote_keeps_reporting_categories = false;
  // Otherwise a status other than cancelled blanks a quote's reason for cancel, as a purchase's.
  bool quote_keeps_cancel_reason = false;

  int (*serial_after)(int serial) = nullptr;

  StatusWord status_beside_field = billing_status_text;
  StatusWord status_in_list = get_status_short_text;

  int list_row = 0;
  int amount_row = 0;
  std::string_view amount_caption;
  std::string_view reporting_category_caption;
  int final_billing_row = 0;
  bool beeps_before_final_billing = false;

  Notice negative_balance;
  Notice quote_on_speculative_job;
  Notice open_on_speculative_job;
  Notice billed_not_changed;
  Notice billed_not_deleted;
  Notice record_unreadable;
  Notice billing_unequal;
};

}  // namespace zemlo
