#pragma once

#include "engine/program_hooks.h"
#include "records/gl_account.h"
#include "records/secondary_vendor.h"
#include "records/vendor.h"
#include "records/vendor_class.h"

namespace zemlo {

// LUMBERIS keeps the vendors, and the twin of each in the secondary vendor file.
class VendorMaintenance final : public ProgramHooks {
 public:
  using ProgramHooks::ProgramHooks;

  FormDefinition form_definition() override;
  HookStatus hook_program_setup() override;
  HookStatus hook_open_files() override;
  HookStatus hook_before_change() override;
  HookStatus hook_before_delete() override;
  FileStatus hook_main_file_io(FileCallBlock& call) override;
  Lookup hook_lookup_setup(const Field& field) override;
  void hook_after_field_display(Field& field) override;

 private:
  HookStatus check_field(const AcceptedField& entry) override;
  bool is_gl_account(const Field& field);
  void show_class_description(std::string_view description);

  // Each shows the name that goes with the code, and is false for a code that is not on file.
  bool look_up(const Field& field);
  bool check_vendor_class();
  bool check_vendor_gl_account(std::string_view account);

  FileStatus read_vendor(FileCallBlock& call);
  // Each is false when the twin could not be written.
  bool sync_secondary_vendor_file(FileOperation write);
  bool add_secondary_vendor();
  bool update_secondary_vendor();
  bool delete_secondary_vendor();
  void report_secondary_vendor_damage();

  VendorFile vendors_{state_.files};
  VendorClassFile classes_{state_.files};
  GlAccountFile gl_accounts_{state_.files};
  SecondaryVendorFile twins_{state_.files};

  // The code under which the twin of the vendor in Change or Delete is found.
  Text<4> old_vendor_code_;
  // Set when a write met another workstation's change: the read that follows brings the version
  // that the Change goes on with.
  bool other_version_follows_ = false;
};

}  // namespace zemlo
