// What an invoice carries along from entry to posting to payment.
#pragma once

#include <array>

#include "engine/date_parts.h"

namespace zemlo {

struct Payee {
  Text<25> name;
  std::array<Text<25>, 3> address;
};

struct InvoiceTerms {
  Date invoice_date;
  Date due_date;
  Text<5> discount_percent;
  Date discount_date;
};

// The purchase orders that an invoice pays.
struct RelatedOrders {
  static constexpr std::size_t COUNT = 10;

  std::array<Text<5>, COUNT> numbers;
  std::array<Text<1>, COUNT> complete;  // "Y": nothing more will be invoiced on that order
};

}  // namespace zemlo
