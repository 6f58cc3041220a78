#pragma once

#include "engine/program_hooks.h"
#include "programs/media_order/order_billing.h"
#include "records/purchase_order.h"
#include "records/vendor.h"

namespace zemlo {

// FENTARIS keeps media insertion orders and contracts, and the billing records of each.
class MediaOrder final : public ProgramHooks {
 public:
  using ProgramHooks::ProgramHooks;

  FormDefinition form_definition() override;
  HookStatus hook_program_setup() override;
  HookStatus hook_open_files() override;
  void hook_error() override;
  HookStatus hook_event(EngineEvent event) override;
  HookStatus hook_field_added(const AcceptedField& entry) override;
  HookStatus hook_before_insert() override;
  HookStatus hook_before_search_entry() override;
  HookStatus hook_match_record() override;
  HookStatus hook_before_change() override;
  HookStatus hook_before_update() override;
  HookStatus hook_before_delete() override;
  Lookup hook_lookup_setup(const Field& field) override;
  void hook_after_field_display(Field& field) override;

 private:
  HookStatus check_field(const AcceptedField& entry) override;
  bool check_vendor();

  PurchaseOrderFile orders_{state_.files};
  PurchaseOrderRecord& order_ = *orders_;
  VendorFile vendors_{state_.files};
  MediaOrderBilling billing_{state_, order_, *vendors_};
  Text<4> named_vendor_;  // the vendor that the name on the order belongs to
};

}  // namespace zemlo
