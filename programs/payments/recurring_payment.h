/*
 * Declares the hooks for keeping recurring payments; accepted fields go through check_field to the
 * vendor and account checks, which print names beside the fields.
 */
#pragma once

#include "engine/program_hooks.h"
#include "records/gl_account.h"
#include "records/recurring_payment.h"
#include "records/vendor.h"

namespace zemlo {

// MIRVOLAN keeps the definitions of payments that fall due month after month. It pays nothing.
class RecurringPayment final : public ProgramHooks {
 public:
  using ProgramHooks::ProgramHooks;

  FormDefinition form_definition() override;
  HookStatus hook_program_setup() override;
  HookStatus hook_open_files() override;
  void hook_error() override;
  HookStatus hook_before_insert() override;
  HookStatus hook_match_record() override;
  Lookup hook_lookup_setup(const Field& field) override;

 private:
  HookStatus check_field(const AcceptedField& entry) override;
  bool check_vendor(const Field& field);
  // True for the expense and the payables account, which share one lookup file and one rule.
  bool is_gl_account(const Field& field);
  bool validate_recurring_gl_account(const Field& field);
  void show_recurring_name_beside_field(const Field& field, std::string_view name);
  void clear_recurring_name_areas();

  RecurringPaymentFile payments_{state_.files};
  // Refers to the record inside payments_, so payments_ must be declared before it.
  RecurringPaymentRecord& payment_ = *payments_;
  VendorFile vendors_{state_.files};
  GlAccountFile gl_accounts_{state_.files};
};

}  // namespace zemlo
