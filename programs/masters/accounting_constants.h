#pragma once

#include "engine/program_hooks.h"
#include "records/accounting_constants.h"
#include "records/gl_account.h"

namespace zemlo {

// NOSTARIL keeps the one record of accounting constants, and guards the period in it.
class AccountingConstants final : public ProgramHooks {
 public:
  using ProgramHooks::ProgramHooks;

  FormDefinition form_definition() override;
  HookStatus hook_program_setup() override;
  HookStatus hook_open_files() override;
  HookStatus hook_event(EngineEvent event) override;
  HookStatus hook_field_changed(const AcceptedField& entry) override;
  HookStatus hook_before_update() override;
  FileStatus hook_main_file_io(FileCallBlock& call) override;
  Lookup hook_lookup_setup(const Field& field) override;
  void hook_after_field_display(Field& field) override;

 private:
  bool is_gl_account(const Field& field);
  void show_constants_entry_lines(const Field& field);
  // Does nothing for any other kind of field. False for an account that is not on file.
  bool show_account_line(const Field& field, int row);

  void guard_accounting_period();
  bool is_period_change_allowed();
  void restore_accounting_period();
  Text<2> as_its_field_stores(Text<2>& part);

  AccountingConstantsFile constants_{state_.files};
  GlAccountFile gl_accounts_{state_.files};

  // The period as the file held it when the record was read, in the form that its fields store,
  // which every pass is held against.
  Text<2> old_period_month_;
  Text<2> old_period_year_;
};

}  // namespace zemlo
