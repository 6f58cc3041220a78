#pragma once

#include "engine/program_hooks.h"
#include "records/purchase_order.h"
#include "records/vendor.h"

namespace zemlo {

// OLVINTER enters the purchase orders for what the agency buys for itself.
class AgencyOrder final : public ProgramHooks {
 public:
  using ProgramHooks::ProgramHooks;

  FormDefinition form_definition() override;
  HookStatus hook_program_setup() override;
  HookStatus hook_open_files() override;
  void hook_before_exit() override;
  void hook_error() override;
  HookStatus hook_before_insert() override;
  HookStatus hook_before_update() override;
  HookStatus hook_before_search_entry() override;
  HookStatus hook_match_record() override;
  Lookup hook_lookup_setup(const Field& field) override;
  void hook_after_field_display(Field& field) override;

 private:
  HookStatus check_field(const AcceptedField& entry) override;
  bool check_vendor();
  bool look_up_vendor();

  PurchaseOrderFile orders_{state_.files};
  PurchaseOrderRecord& order_ = *orders_;
  VendorFile vendors_{state_.files};

  Text<4> named_vendor_;  // the code that the name on the form belongs to
};

}  // namespace zemlo
