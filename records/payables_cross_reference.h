#pragma once

#include "records/kind_letters.h"
#include "records/record_file.h"

namespace zemlo {

// APXREF: how much of an invoice stands for media that had been billed from a contract.
struct PayablesCrossReferenceRecord {
  Text<1> type_letter;
  Text<11> amount;
  Text<4> client_code;
  Text<5> mb_reference;
  Text<6> mb_reference_details;
  Text<10> invoice_number;
  Text<4> vendor_code;
  Text<18> mb_contract;
  Text<1> kind_letter;

  static const FileDescription& description();
};
static_assert(sizeof(PayablesCrossReferenceRecord) == 60);

using PayablesCrossReferenceFile = RecordFile<PayablesCrossReferenceRecord>;

}  // namespace zemlo
