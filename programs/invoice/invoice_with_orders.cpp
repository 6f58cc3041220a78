/*
 * Ties the purchase orders named on an invoice to the order file. Each accepted field is matched
 * against the order numbers, and a match goes through check_related_order, which opens or empties
 * the Complete? flag and shows the outcome on row 21. The base class's check runs afterwards and
 * alone decides whether the field is accepted.
 */
#include "programs/invoice/invoice_with_orders.h"

#include "engine/painting.h"

namespace zemlo {
namespace {

constexpr Position ORDER_LINE{21, 5};
constexpr int ORDER_LINE_WIDTH = 74;

}  // namespace

HookStatus InvoiceWithOrders::check_field(const AcceptedField& entry) {
  for (std::size_t index = 0; index < RelatedOrders::COUNT; ++index) {
    if (entry.is(invoice_.orders.numbers.at(index))) check_related_order(index);
  }
  return InvoiceEntry::check_field(entry);
}

void InvoiceWithOrders::reset_field_access() {
  InvoiceEntry::reset_field_access();
  // Opens numbers and flags alike; a flag is protected again once its number is checked and found
  // blank.
  form_.unprotect(invoice_.orders);
}

void InvoiceWithOrders::check_related_order(std::size_t index) {
  const Text<5>& po_number = invoice_.orders.numbers.at(index);
  Text<1>& complete = invoice_.orders.complete.at(index);
  if (po_number.is_blank()) {
    complete.clear();
    redisplay(state_, complete);
  } else {
    look_up_order(po_number);
  }
  form_.set_protected(complete, po_number.is_blank());
}

bool InvoiceWithOrders::read_related_order(std::string_view po_number) {
  // An order of this vendor with another kind letter counts as not found.
  return orders_.get_equal(invoice_.vendor_code, po_number) &&
         orders_->kind_letter == kind().letter;
}

void InvoiceWithOrders::look_up_order(std::string_view po_number) {
  clear_order_line();
  if (read_related_order(po_number)) {
    terminal_.print(ORDER_LINE, take_related_order(*orders_));
  } else {
    terminal_.beep();
    terminal_.print(ORDER_LINE, " No PO record for this Vendor.");
  }
}

void InvoiceWithOrders::clear_order_line() { terminal_.blank(ORDER_LINE, ORDER_LINE_WIDTH); }

}  // namespace zemlo
