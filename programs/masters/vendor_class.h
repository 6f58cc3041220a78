#pragma once

#include "engine/program_hooks.h"
#include "records/vendor_class.h"

namespace zemlo {

// PELMORIS keeps the classes that vendors are grouped in.
class VendorClass final : public ProgramHooks {
 public:
  using ProgramHooks::ProgramHooks;

  FormDefinition form_definition() override;
  HookStatus hook_program_setup() override;
  HookStatus hook_open_files() override;

 private:
  VendorClassFile classes_{state_.files};
};

}  // namespace zemlo
