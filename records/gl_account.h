#pragma once

#include "records/record_file.h"

namespace zemlo {

// GLACCTNN: the chart of accounts. Only read here.
struct GlAccountRecord {
  Text<7> number;  // "0001.00" to "9999.99"
  Text<30> name;
  Text<1> memo_flag;  // "N" for a real account; anything else marks a memo account
  Text<7> unused_38;

  static const FileDescription& description();
};
static_assert(sizeof(GlAccountRecord) == 45);

using GlAccountFile = RecordFile<GlAccountRecord>;

}  // namespace zemlo
