// The rest of the suite reads the same files, so no member may move. Lengths and key members are
// held by description_test.cpp.
#include <gtest/gtest.h>

#include <cstddef>

#include "records/accounting_constants.h"
#include "records/billing_category.h"
#include "records/gl_account.h"
#include "records/index_definition.h"
#include "records/invoice_payment.h"
#include "records/job.h"
#include "records/manual_check.h"
#include "records/markup_rate.h"
#include "records/media_billing.h"
#include "records/media_type.h"
#include "records/paid_invoice_history.h"
#include "records/payables_cross_reference.h"
#include "records/posted_invoice.h"
#include "records/production_billing.h"
#include "records/production_billing_control.h"
#include "records/purchase_order.h"
#include "records/recurring_payment.h"
#include "records/secondary_vendor.h"
#include "records/unposted_invoice.h"
#include "records/vendor.h"
#include "records/vendor_class.h"

namespace zemlo {
namespace {

// One member's actual offset beside the one it must have. The name serves the failure message.
struct Place {
  const char* member;
  std::size_t offset;
  std::size_t expected;
};

// Relies on an alias called Record in the calling test, so each test defines one first. A nested
// member such as address.line_3 is measured from the start of the outer record.
#define AT(member, expected) (Place{#member, offsetof(Record, member), expected})

void expect_places(std::initializer_list<Place> places) {
  // EXPECT_EQ goes on after a failure, so one run lists all the checked members that moved. The
  // first one listed lies closest to the cause, since a changed width shifts what follows it.
  for (const Place& place : places) EXPECT_EQ(place.offset, place.expected) << place.member;
}

TEST(Layout, Vendor) {
  using Record = VendorRecord;
  // Offsets count from zero: the key fills bytes 0 to 3 and the name starts at 4. Members of terms
  // are listed one by one because a swap inside the group would not move its neighbours.
  expect_places({AT(name, 4),
                 AT(address.line_3, 79),
                 AT(attention, 109),
                 AT(contact_name, 129),
                 AT(contact_phone, 149),
                 AT(class_code, 161),
                 AT(payables_account, 163),
                 AT(expense_account, 170),
                 AT(terms.discount_percent, 177),
                 AT(terms.discount_days, 182),
                 AT(terms.due_days, 185),
                 AT(separate_check, 188),
                 AT(needs_1099, 189),
                 AT(federal_id, 190),
                 AT(paid_month_to_date, 202),
                 AT(paid_year_to_date, 213),
                 AT(paid_prior_year, 224),
                 AT(last_invoice_date, 235),
                 AT(last_check_date, 241),
                 AT(changed, 247),
                 AT(account_number, 257),
                 AT(commission_percent, 267)});
}

TEST(Layout, SecondaryVendor) {
  using Record = SecondaryVendorRecord;
  // From terms at 109 to commission_percent at 120 is 11 bytes, the same as from 177 to 188 in the
  // vendor record.
  expect_places({AT(address, 29), AT(terms, 109), AT(commission_percent, 120)});
}

TEST(Layout, VendorClass) {
  using Record = VendorClassRecord;
  // changed takes the last ten bytes of the 70-byte record, 60 to 69.
  expect_places({AT(invoiced_month_to_date, 27), AT(invoiced_prior_year, 49), AT(changed, 60)});
}

TEST(Layout, GlAccount) {
  using Record = GlAccountRecord;
  // The name follows the seven-byte key directly and has 30 bytes before memo_flag.
  expect_places({AT(name, 7), AT(memo_flag, 37)});
}

TEST(Layout, Job) {
  using Record = JobRecord;
  // The name's offset of 55 is also where a failed job lookup leaves its text, so the two tests
  // must change together.
  expect_places({AT(name, 55), AT(markup_percent, 201), AT(status, 226), AT(quote_flag, 290)});
}

TEST(Layout, BillingCategory) {
  using Record = BillingCategoryRecord;
  // Reporting categories lie three bytes apart, 31, 34 and 37, and the account at 94 takes the
  // last seven of 101 bytes.
  expect_places({AT(net_reporting_category, 31), AT(cancelled_net_reporting_category, 34),
                 AT(net_account, 37), AT(markup_percent, 85), AT(markup_reporting_category, 91),
                 AT(markup_account, 94)});
}

TEST(Layout, AccountingConstants) {
  using Record = AccountingConstantsRecord;
  // The period is split: its month is near the start at 3, its year at 81, behind changed.
  expect_places({AT(period_month, 3), AT(discount_accounts.agency, 5),
                 AT(discount_accounts.production, 12), AT(prepaid_accounts.media, 40),
                 AT(history_months, 69), AT(changed, 71), AT(period_year, 81)});
}

TEST(Layout, IndexDefinition) {
  using Record = IndexDefinitionRecord;
  // record_length starts right behind the eight-byte key.
  expect_places({AT(record_length, 8), AT(equal_keys, 12), AT(key_list, 39)});
}

TEST(Layout, UnpostedInvoice) {
  using Record = UnpostedInvoiceRecord;
  // These terms hold dates and are not laid out like the vendor's: 116 to 139 is 23 bytes. The
  // order numbers take 50 bytes and their complete marks the next 10, so the marks do not
  // alternate with the numbers.
  expect_places(
      {AT(payee.name, 5), AT(payee.address, 30), AT(status, 115), AT(terms.invoice_date, 116),
       AT(terms.due_date, 122), AT(terms.discount_percent, 128), AT(terms.discount_date, 133),
       AT(amount, 139), AT(current_period, 150), AT(credit_account, 151), AT(debits, 158),
       AT(orders.numbers, 338), AT(orders.complete, 388), AT(reference, 398), AT(client_code, 416),
       AT(contract_number, 420), AT(gross_amount, 438), AT(commission_percent, 449)});
}

TEST(Layout, PostedInvoice) {
  using Record = PostedInvoiceRecord;
  // The shared groups keep their sizes from the unposted invoice: terms take 23 bytes, 132 to 155,
  // and orders 60, 200 to 260. The payee starts one byte earlier here, and the key parts are
  // shifted alike, 0 and 104 against 1 and 105.
  expect_places({AT(payee, 4), AT(reference, 114), AT(terms, 132), AT(payables_type, 155),
                 AT(status, 156), AT(client_code, 157), AT(amount, 161), AT(balance, 172),
                 AT(credit_account, 183), AT(changed, 190), AT(orders, 200),
                 AT(contract_number, 260), AT(current_period, 278)});
}

TEST(Layout, PaidInvoiceHistory) {
  using Record = PaidInvoiceHistoryRecord;
  // A six-byte paid_date ends at 43, just before the last part of the key at 44.
  expect_places({AT(check_number, 31), AT(paid_date, 38)});
}

TEST(Layout, PurchaseOrder) {
  using Record = PurchaseOrderRecord;
  // The date follows the 18-byte order number that starts at 29, and kind_letter is the last byte
  // of the 159.
  expect_places({AT(date, 47), AT(due_date, 53), AT(estimate, 59), AT(client_code, 70),
                 AT(job_number, 74), AT(changed, 148), AT(kind_letter, 158)});
}

TEST(Layout, ManualCheck) {
  using Record = ManualCheckRecord;
  // Flags and types are kept in blocks of their own behind the lines: 14 bytes from 613 and 14
  // from 627, which ends the record at 641.
  expect_places({AT(date, 36), AT(amount, 42), AT(credit_account, 53), AT(lines, 60),
                 AT(discount_account, 452), AT(discounts, 459), AT(current_period_flags, 613),
                 AT(payables_types, 627)});
}

TEST(Layout, InvoicePayment) {
  using Record = InvoicePaymentRecord;
  // The three dates lie together with no percentage between them, unlike the terms of an invoice.
  // The amounts from 150 to 216 then follow in steps of 11.
  expect_places({AT(reference, 114), AT(invoice_date, 132), AT(due_date, 138),
                 AT(discount_date, 144), AT(invoice_amount, 150), AT(balance, 161),
                 AT(amount_to_pay, 172), AT(discount_taken, 183), AT(total_to_apply, 194),
                 AT(ending_balance, 205), AT(processing_details, 216), AT(sign_flag, 236),
                 AT(saved_negative_amount, 237), AT(processing_flag, 248),
                 AT(current_period, 250)});
}

TEST(Layout, RecurringPayment) {
  using Record = RecurringPaymentRecord;
  // The filler is checked because it lies inside the key: the second key part covers bytes 4 to
  // 13, and the filler is 11 to 13. What it holds therefore affects lookups.
  expect_places({AT(filler, 11), AT(description_text, 14), AT(amount, 32), AT(expense_account, 43),
                 AT(payables_account, 50), AT(pay_in_month, 57), AT(due_day, 69), AT(changed, 71),
                 AT(starts.month, 81), AT(ends.year, 87), AT(current_period, 89)});
}

TEST(Layout, ProductionBilling) {
  using Record = ProductionBillingRecord;
  // Dates are checked by their year because it comes first in them. The serial number at 12 lies
  // outside the key, which takes bytes 0 to 11 and then 29.
  expect_places({AT(billing_category, 8),
                 AT(serial_number, 12),
                 AT(source, 17),
                 AT(changed_on.year, 18),
                 AT(changed_at, 24),
                 AT(billing_status, 28),
                 AT(date.year, 30),
                 AT(description_text, 55),
                 AT(net_amount, 105),
                 AT(net_reporting_category, 114),
                 AT(period.year, 117),
                 AT(net_account, 121),
                 AT(cancel_reason, 128),
                 AT(discount_percent, 130),
                 AT(markup_amount, 135),
                 AT(markup_reporting_category, 144),
                 AT(markup_account, 147),
                 AT(discount_date.year, 154),
                 AT(vendor_discount_days, 160),
                 AT(record_mark, 175)});
}

TEST(Layout, ProductionBillingControl) {
  using Record = ProductionBillingControlRecord;
  // The ranges do not follow one another by number, as range_2.low comes before range_1.high. The
  // cancelled category likewise lies between the two quote categories.
  expect_places({AT(range_2.low, 16), AT(range_1.high, 25), AT(period_month, 221),
                 AT(period_year, 223), AT(serial_counter, 231), AT(quote_account, 255),
                 AT(second_quote_account, 474), AT(quote_reporting_category, 481),
                 AT(cancelled_reporting_category, 484), AT(second_quote_reporting_category, 487)});
}

TEST(Layout, MarkupRate) {
  using Record = MarkupRateRecord;
  // The percentage starts where the 15-byte key ends.
  expect_places({AT(markup_percent, 15), AT(default_billing_status, 39)});
}

TEST(Layout, MediaBilling) {
  using Record = MediaBillingRecord;
  // Amounts here are ten bytes wide, against nine in a production billing. The bookings take ten
  // as well, and the description lines start at 48, where the second key part ends.
  expect_places({AT(changed_on, 4),
                 AT(media_type, 10),
                 AT(changed_at, 22),
                 AT(billing_period.month, 26),
                 AT(description_lines, 48),
                 AT(source, 248),
                 AT(status, 249),
                 AT(vendor_net, 255),
                 AT(markup_percent, 265),
                 AT(vendor_gross, 271),
                 AT(commission_percent, 281),
                 AT(discount_percent, 286),
                 AT(discount_expiry, 291),
                 AT(client_commission, 297),
                 AT(commission_booking.account, 307),
                 AT(client_net, 317),
                 AT(net_booking, 327),
                 AT(discount_amount, 337),
                 AT(markup_booking, 347),
                 AT(comments, 357),
                 AT(vendor_commission, 407),
                 AT(client_markup, 417),
                 AT(client_rebate, 427),
                 AT(rebate_booking, 437),
                 AT(mb_reference, 447),
                 AT(vendor_code, 452),
                 AT(invoice_number, 456),
                 AT(mb_reference_details, 466)});
}

TEST(Layout, MediaType) {
  using Record = MediaTypeRecord;
  // The name follows the key, which ends at 15. A booking takes ten bytes, as in the media billing
  // record.
  expect_places({AT(name, 16), AT(billing_type, 115), AT(markup_percent, 119),
                 AT(markup_booking, 124), AT(commission_percent, 134), AT(commission_booking, 139),
                 AT(net_booking, 149), AT(rebate_booking, 159)});
}

TEST(Layout, PayablesCrossReference) {
  using Record = PayablesCrossReferenceRecord;
  // The amount fills the 11 bytes between the first key part at 0 and the second at 12.
  expect_places(
      {AT(amount, 1), AT(mb_reference_details, 21), AT(mb_contract, 41), AT(kind_letter, 59)});
}

TEST(Layout, ViewsLieOverTheirBytes) {
  UnpostedInvoiceRecord invoice;
  // The job number is a four-byte view over the start of contract_number at 420. Longer text is
  // cut to fit, and the blanks at 419 and 424 show that the neighbouring bytes stay untouched.
  invoice.job_number().store("0101 and more");
  EXPECT_EQ(image_of(invoice).substr(419, 6), " 0101 ");

  PurchaseOrderRecord order;
  order.order_number = "123456789012345678";
  // This view covers the first five characters of the order number, so 12345 becomes 00042 and the
  // rest stays.
  order.po_number().store("00042");
  // The view is nine bytes wide within the eleven of estimate: four blanks and "12.50" fill it,
  // and the last two bytes stay blank.
  order.production_estimate().store_right("12.50");
  EXPECT_EQ(order.order_number, "000426789012345678");
  EXPECT_EQ(image_of(order).substr(59, 11), "    12.50  ");

  // Both amounts lie over the description text, the net at 55 to 63 and the markup at 64 to 72.
  // The word "rest" directly behind them would show up in a view that is too wide.
  const auto quote = record_from<ProductionBillingRecord>(fit("", 55) + "   100.00    17.65rest");
  EXPECT_EQ(quote.applied_net_amount(), "   100.00");
  EXPECT_EQ(quote.applied_markup_amount(), "    17.65");
}

}  // namespace
}  // namespace zemlo
