#pragma once

#include "engine/program_hooks.h"
#include "records/client.h"
#include "records/gl_account.h"
#include "records/posted_invoice.h"
#include "records/vendor.h"

namespace zemlo {

// JULMERAN keeps the posted invoices directly, for a conversion or a correction. It does no
// accounting.
class PayablesMaster final : public ProgramHooks {
 public:
  using ProgramHooks::ProgramHooks;

  FormDefinition form_definition() override;
  HookStatus hook_program_setup() override;
  HookStatus hook_open_files() override;
  void hook_error() override;
  HookStatus hook_event(EngineEvent event) override;
  HookStatus hook_before_insert() override;
  HookStatus hook_before_search_entry() override;
  HookStatus hook_match_record() override;
  HookStatus hook_before_change() override;
  HookStatus hook_before_update() override;
  Lookup hook_lookup_setup(const Field& field) override;
  void hook_after_field_display(Field& field) override;

 private:
  HookStatus check_field(const AcceptedField& entry) override;
  void enable_master_payee_fields();
  void clear_master_lookup_names();
  void set_master_payee_entry_mode();
  // A part that does not apply to this invoice is blanked and passed over.
  void set_applicable(FieldValue part, bool applies);

  // Each shows the name that goes with the code, and is false for a code that is not on file.
  bool check_vendor();
  bool check_client();
  bool check_credit_account();
  bool look_up(DataFile& file, FieldValue code, FieldValue name);
  Position name_area(FieldValue code);

  PostedInvoiceFile invoices_{state_.files};
  PostedInvoiceRecord& invoice_ = *invoices_;
  VendorFile vendors_{state_.files};
  GlAccountFile gl_accounts_{state_.files};
  ClientFile clients_{state_.files};
};

}  // namespace zemlo
