#pragma once

#include "programs/invoice/invoice_with_orders.h"

namespace zemlo {

// GOLVANTE enters the invoices for what the agency buys for itself.
class AgencyInvoice final : public InvoiceWithOrders {
 public:
  explicit AgencyInvoice(FormState& state);

  FormDefinition form_definition() override;
  HookStatus hook_program_setup() override;
  HookStatus hook_open_files() override;
  void hook_before_exit() override;
  void hook_error() override;
  HookStatus hook_before_insert() override;
  HookStatus hook_before_update() override;

 private:
  HookStatus check_field(const AcceptedField& entry) override;
  void clear_invoice_messages() override;
  void copy_posted_invoice(const PostedInvoiceRecord& posted) override;
  void report_other_kind(std::string_view message) override;
  void report_unbalanced_debits() override;
  void check_related_order(std::size_t index) override;
  std::string take_related_order(const PurchaseOrderRecord& order) override;
  HookStatus open_discount_date_once_balanced(HookStatus balance);

  // How far the program had come, for the line it shows after an error.
  struct Progress {
    int file_number = 0;
    Position field_at{0, 0};
    int field_length = 0;
  };
  Progress progress_;
};

}  // namespace zemlo
