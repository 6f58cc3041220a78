// The codes and numbers by which one record names another.
#include "records/billing_category.h"
#include "records/client.h"
#include "records/gl_account.h"
#include "records/invoice_payment.h"
#include "records/job.h"
#include "records/manual_check.h"
#include "records/media_billing.h"
#include "records/media_type.h"
#include "records/paid_invoice_history.h"
#include "records/posted_invoice.h"
#include "records/production_billing.h"
#include "records/prof_reporting_category.h"
#include "records/purchase_order.h"
#include "records/shorthand_code.h"
#include "records/vendor.h"
#include "records/vendor_class.h"
#include "tests/simulator/simulation/entries.h"

namespace zemlo {

// The older of two draws, so that the clerks keep meeting at the same few records.
template <class Record, class Member, class Test>
std::string Entries::pick(Member Record::*member, Test test) {
  std::vector<Record> records = books_.all<Record>();
  // Keeps only the records that pass, in their order, on which the preference for older ones below
  // depends.
  std::erase_if(records, std::not_fn(test));
  // Must come before the draws, because a draw below zero records would divide by zero.
  if (records.empty()) return "";
  const int first_draw = dice_.below(records.size());
  // The smaller of two indexes favours the front: of 10 records, the first is chosen 19 times in
  // 100 and the last once.
  return (records[std::min(first_draw, dice_.below(records.size()))].*member).str();
}

template <class Record, class Member>
std::string Entries::pick(Member Record::*member) {
  return pick(member, [](const Record&) { return true; });
}

// Empty optional and empty text differ: the first says that the name stands for no code, the
// second that it does but no record fits. Results depend on the vendor, client or contract typed
// so far, so the order in which fields are filled matters.
std::optional<std::string> Entries::code_on_file(std::string_view name) {
  const auto of_client = [&](const auto& record) { return record.client_code == typed("client"); };
  if (name == "vendor" || name == "vendor_code") return vendor_code();
  if (name == "invoice_number") return invoice_number();
  // The prefix does not catch "mb_contract", which has its own test below.
  if (name == "po_number" || name == "order_number" || name.starts_with("contract")) {
    return order_number();
  }
  if (name.starts_with("client")) return client_code();
  if (name == "mb_contract") return mb_contract();
  if (name == "job") return pick(&JobRecord::number, of_client);
  if (name == "media_type") return pick(&MediaTypeRecord::code, of_client);
  if (name == "category") return pick(&BillingCategoryRecord::code);
  if (name == "cancel_reason") return pick(&ShorthandCodeRecord::code);
  if (name == "classification") return pick(&VendorClassRecord::code);
  if (name.ends_with("account")) return pick(&GlAccountRecord::number);
  if (name == "billing_category" || name.ends_with("reporting")) {
    return pick(&ProfReportingCategoryRecord::code);
  }
  return std::nullopt;
}

std::string Entries::vendor_code() {
  // One time in five any vendor will do, even one without work or invoices on file.
  if (dice_.percent(20)) return pick(&VendorRecord::code);
  // Forms that pay need a vendor with posted invoices, or there would be nothing to choose in the
  // invoice field.
  if (keeps<ManualCheckRecord>() || keeps<InvoicePaymentRecord>()) {
    return pick(&PostedInvoiceRecord::vendor_code);
  }
  const bool has_media_page = form_.last_page() > 0;
  if (has_media_page) return pick(&MediaBillingRecord::vendor_code);
  return pick(&ProductionBillingRecord::vendor_code);
}

std::string Entries::invoice_number() {
  const auto of_vendor = [&](const auto& record) { return record.vendor_code == typed("vendor"); };
  const bool pays = keeps<ManualCheckRecord>() || keeps<InvoicePaymentRecord>();
  // A form that pays takes only posted invoices of the typed vendor, and gets empty text if there
  // are none. On other forms 15 in 100 repeat a posted number, about 4 in 100 a paid one, and the
  // remaining 81 or so draw I1 to I200.
  if (pays || dice_.percent(15)) return pick(&PostedInvoiceRecord::invoice_number, of_vendor);
  if (dice_.percent(5)) return pick(&PaidInvoiceHistoryRecord::invoice_number, of_vendor);
  return new_code("I", 200);
}

std::string Entries::order_number() {
  const std::string on_file = pick(&PurchaseOrderRecord::order_number, [&](const auto& order) {
    return order.vendor_code == typed("vendor");
  });
  // The form that keeps purchase orders mostly enters new numbers, the others mostly refer to
  // existing ones. A new number is merely drawn from 1 to 200, so it may already be on file.
  const bool is_new = on_file.empty() || dice_.percent(keeps<PurchaseOrderRecord>() ? 90 : 10);
  return is_new ? new_code("", 200) : on_file;
}

std::string Entries::client_code() {
  const std::string of_orders = pick(&PurchaseOrderRecord::client_code, [&](const auto& order) {
    // Orders without a client are left out, so that empty text below can only mean that no order
    // fits.
    return order.vendor_code == typed("vendor") && !order.client_code.is_blank();
  });
  // Falls back to any client when the vendor has no suitable order, and one time in five
  // regardless.
  return of_orders.empty() || dice_.percent(20) ? pick(&ClientRecord::code) : of_orders;
}

std::string Entries::mb_contract() {
  const std::string_view contract = typed("contract");
  const std::string on_file = pick(&MediaBillingRecord::mb_contract, [&](const auto& record) {
    // A blank contract matches every record of the client, and "5" also matches "57-1".
    return record.client_code == typed("client") && record.mb_contract.view().starts_with(contract);
  });
  // For contract "57" a new number runs from "57-1" to "57-9".
  return on_file.empty() || dice_.percent(50) ? new_code(concat(contract, "-"), 9) : on_file;
}

}  // namespace zemlo
