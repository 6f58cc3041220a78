#include "programs/masters/vendor_class.h"

#include "engine/messages.h"

namespace zemlo {

HookStatus VendorClass::hook_program_setup() {
  set_program_names("PELMORIS", MENU_PROGRAM);
  if (classes_.installed()) return HOOK_GO_ON;
  show_message_and_wait(terminal_,
                        "Cannot keep Vendor Classes, Payables is not installed.  Press <Esc>.");
  return HOOK_REFUSE;
}

HookStatus VendorClass::hook_open_files() {
  open_files(classes_);
  return HOOK_GO_ON;
}

}  // namespace zemlo
