#pragma once

#include <array>

#include "engine/date_parts.h"
#include "records/booking.h"
#include "records/periods.h"
#include "records/record_file.h"

namespace zemlo {

// MBMASTER: what is billed to a client for one placement of a contract or insertion order.
struct MediaBillingRecord {
  Text<4> client_code;
  Date changed_on;
  Text<12> media_type;
  Time changed_at;
  MonthYear billing_period;
  Text<18> mb_contract;  // begins with the number of its contract or order
  std::array<Text<50>, 4> description_lines;
  Text<1> source;  // "C" a contract or order, "I" an invoice, or "A"
  Text<1> status;  // "H", "I", "C" or "B"
  Text<5> unused_250;
  Text<10> vendor_net;
  Text<5> markup_percent;
  Text<1> unused_270;
  Text<10> vendor_gross;
  Text<5> commission_percent;
  Text<5> discount_percent;
  Date discount_expiry;
  Text<10> client_commission;
  Booking commission_booking;
  Text<10> client_net;
  Booking net_booking;
  Text<10> discount_amount;
  Booking markup_booking;
  Text<50> comments;
  Text<10> vendor_commission;
  Text<10> client_markup;
  Text<10> client_rebate;
  Booking rebate_booking;
  Text<5> mb_reference;  // set elsewhere in the suite
  Text<4> vendor_code;
  Text<10> invoice_number;
  Text<6> mb_reference_details;  // likewise; handed on to the cross-reference
  Text<4> unused_472;

  static const FileDescription& description();
};
static_assert(sizeof(MediaBillingRecord) == 476);

using MediaBillingFile = RecordFile<MediaBillingRecord>;

}  // namespace zemlo
