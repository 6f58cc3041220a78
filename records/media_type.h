#pragma once

#include "records/booking.h"
#include "records/record_file.h"

namespace zemlo {

// MBTYPE: each client's media types, and how each is billed. Only read here.
struct MediaTypeRecord {
  Text<4> client_code;
  Text<12> code;
  Text<44> name;
  Text<55> unused_60;
  Text<1> billing_type;  // Net, Gross, Closed, Build-up, Rebate, Open
  Text<3> unused_116;
  Text<5> markup_percent;
  Booking markup_booking;
  Text<5> commission_percent;
  Booking commission_booking;
  Booking net_booking;
  Booking rebate_booking;
  Text<10> unused_169;

  static const FileDescription& description();
};
static_assert(sizeof(MediaTypeRecord) == 179);

using MediaTypeFile = RecordFile<MediaTypeRecord>;

}  // namespace zemlo
