/*
 * Declares the program class through which the engine runs the order form. The hooks are public
 * for the engine, while the checks behind them and the files they share stay private.
 */
#pragma once

#include "engine/program_hooks.h"
#include "programs/prod_order/order_billing.h"
#include "records/purchase_order.h"

namespace zemlo {

// CASTIMOR keeps the production purchase orders and, behind each, its billing records.
class ProductionOrder final : public ProgramHooks {
 public:
  using ProgramHooks::ProgramHooks;

  FormDefinition form_definition() override;
  HookStatus hook_program_setup() override;
  HookStatus hook_open_files() override;
  void hook_before_exit() override;
  HookStatus hook_event(EngineEvent event) override;
  HookStatus hook_field_added(const AcceptedField& entry) override;
  HookStatus hook_before_insert() override;
  HookStatus hook_before_search_entry() override;
  HookStatus hook_match_record() override;
  HookStatus hook_before_change() override;
  Lookup hook_lookup_setup(const Field& field) override;
  void hook_after_field_display(Field& field) override;

 private:
  HookStatus check_field(const AcceptedField& entry) override;
  HookStatus check_vendor();
  HookStatus check_po_number_is_unique();
  bool po_check_billing_job(const Field& field);
  void set_identity_protected(bool is_protected);

  // Members are initialized in the order declared here. order_ refers into orders_, and billing_
  // takes files_ and order_, so each must stay below what it uses.
  PurchaseOrderFile orders_{state_.files};
  // A second opening of the same file, for looking up other orders without disturbing the record
  // being edited.
  PurchaseOrderFile other_orders_{state_.files};
  PurchaseOrderRecord& order_ = *orders_;
  BillingFiles files_{state_.files};
  OrderBilling billing_{state_, files_, order_};
};

}  // namespace zemlo
