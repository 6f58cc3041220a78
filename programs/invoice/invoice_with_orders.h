#pragma once

#include "programs/invoice/invoice_entry.h"
#include "records/purchase_order.h"

namespace zemlo {

// An invoice that names up to ten purchase orders of its own kind.
class InvoiceWithOrders : public InvoiceEntry {
 public:
  using InvoiceEntry::InvoiceEntry;

 protected:
  HookStatus check_field(const AcceptedField& entry) override;
  void reset_field_access() override;

  // After the P.O. number with that index. A number opens its Complete? flag, a blank empties and
  // protects it. An order that is not on file is only warned of.
  virtual void check_related_order(std::size_t index);
  // Once for each order that is found: gives the line shown under the P.O. numbers.
  virtual std::string take_related_order(const PurchaseOrderRecord& order) = 0;
  void clear_order_line();
  // Into `orders_`. False unless the invoice's vendor has such an order of the invoice's kind.
  bool read_related_order(std::string_view po_number);

  PurchaseOrderFile orders_{state_.files};

 private:
  void look_up_order(std::string_view po_number);
};

}  // namespace zemlo
