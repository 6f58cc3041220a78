#pragma once

#include "platform/text.h"

namespace zemlo {

// Where one line of a media billing goes in the ledger and in professional reporting.
struct Booking {
  Text<7> account;
  Text<3> category;
};

}  // namespace zemlo
