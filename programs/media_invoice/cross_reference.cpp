/*
 * Recognises when an edit turns an invoiced contract record into an invoice or adjustment record,
 * and adds an amount to the running total kept for such a record.
 */
#include "programs/media_invoice/cross_reference.h"

#include "engine/amounts.h"
#include "programs/media_billing/billing_records.h"

namespace zemlo {

bool is_conversion(const MediaBillingRecord& stored, const MediaBillingRecord& now) {
  return !stored.mb_reference.is_blank() && stored.status == BILLING_STATUS_INVOICED &&
         stored.source == SOURCE_CONTRACT &&
         (now.source == SOURCE_INVOICE || now.source == SOURCE_ADJUSTMENT);
}

FileStatus post_media_cross_reference(PayablesCrossReferenceFile& file,
                                      const MediaBillingRecord& converted, double amount) {
  *file = {.type_letter = Text<1>(KIND_MEDIA),
           .client_code = converted.client_code,
           .mb_reference = converted.mb_reference,
           .mb_reference_details = converted.mb_reference_details,
           .invoice_number = converted.invoice_number,
           .vendor_code = converted.vendor_code,
           .mb_contract = converted.mb_contract,
           .kind_letter = Text<1>(KIND_MEDIA)};
  // The assignment above has set the key and dropped the amount of any earlier posting. With
  // 100.00 found and 50.00 given, the record is updated to 150.00.
  const bool posted_before = file.get_equal();
  // A total that cannot be stored ends the posting before anything is written.
  if (!store_amount(file->amount, file->amount.number() + amount)) return STATUS_FAILED;
  return posted_before ? file.update() : file.insert();
}

}  // namespace zemlo
