#pragma once

#include "engine/program_hooks.h"
#include "records/invoice_payment.h"
#include "records/posted_invoice.h"
#include "records/vendor.h"

namespace zemlo {

// KORVANDE records what is to be paid on a posted invoice, and the discount taken.
class InvoicePayment final : public ProgramHooks {
 public:
  using ProgramHooks::ProgramHooks;

  FormDefinition form_definition() override;
  HookStatus hook_program_setup() override;
  HookStatus hook_open_files() override;
  HookStatus hook_event(EngineEvent event) override;
  HookStatus hook_before_insert() override;
  HookStatus hook_before_search_entry() override;
  HookStatus hook_match_record() override;
  HookStatus hook_before_change() override;
  HookStatus hook_before_update() override;
  FileStatus hook_main_file_io(FileCallBlock& call) override;
  Lookup hook_lookup_setup(const Field& field) override;
  void hook_after_field_display(Field& field) override;

 private:
  HookStatus check_field(const AcceptedField& entry) override;
  bool apply_vendor_to_payment();
  bool check_invoice();
  bool fill_payment_from_invoice();
  bool update_totals();
  void set_payment_field_defaults();
  void offer_present_value(FieldValue member);

  InvoicePaymentFile payments_{state_.files};
  InvoicePaymentRecord& payment_ = *payments_;
  PostedInvoiceFile invoices_{state_.files};
  VendorFile vendors_{state_.files};

  // Whose address and whose figures the form holds, whatever has been typed and refused since.
  Text<4> accepted_vendor_;
  Text<10> accepted_invoice_;
};

}  // namespace zemlo
