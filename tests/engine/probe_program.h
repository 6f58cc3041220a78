// A program made for trying the engine: two pages over the vendor file, and hooks that a test sets.
#pragma once

#include <functional>
#include <vector>

#include "records/job.h"
#include "records/vendor.h"
#include "tests/support/program_test.h"

namespace zemlo {

struct ProbeScript {
  Switches switches;
  std::function<HookStatus(FormState&, EngineEvent)> event = [](FormState&, EngineEvent) {
    return HOOK_GO_ON;
  };
  std::function<HookStatus(const AcceptedField&)> field = [](const auto&) { return HOOK_GO_ON; };
  std::function<HookStatus(VendorRecord&)> match = [](VendorRecord&) { return HOOK_GO_ON; };
  HookStatus before_write = HOOK_GO_ON;
  bool refuses_writes = false;  // answers inserts and updates as a program that has told the clerk
  LookupTexts job_limits;
};

class ProbeProgram final : public ProgramHooks {
 public:
  ProbeProgram(FormState& state, const ProbeScript& script)
      : ProgramHooks(state), script_(script) {}

  FormDefinition form_definition() override;
  HookStatus hook_program_setup() override;
  HookStatus hook_open_files() override;
  Lookup hook_lookup_setup(const Field& field) override;

  HookStatus hook_event(EngineEvent event) override { return script_.event(state_, event); }
  HookStatus hook_match_record() override { return script_.match(*vendors_); }
  HookStatus hook_before_insert() override { return script_.before_write; }
  HookStatus hook_before_update() override { return script_.before_write; }
  HookStatus hook_before_delete() override { return script_.before_write; }
  FileStatus hook_main_file_io(FileCallBlock& call) override;

 private:
  HookStatus check_field(const AcceptedField& entry) override { return script_.field(entry); }

  const ProbeScript& script_;
  VendorFile vendors_{state_.files};
  JobFile jobs_{state_.files};
};

// The sample's vendors are ACME, DESK, GAZT, LENS, MISC, RENT and WAVE.
class EngineTest : public ProgramTest {
 protected:
  // The program may be running until the clerk is gone, and reads the script while it does.
  void TearDown() override { clerk.hang_up(); }

  Clerk& start() { return start(clerk); }
  Clerk& start(Clerk& at) {
    at.help_folder = ZEMLO_SOURCE_DIR "/tests/engine";
    return at.start(
        [this](FormState& state) { return std::make_unique<ProbeProgram>(state, script); });
  }
  Clerk& show(const char* code) { return start().press(F4).type(code).press(F9); }

  VendorRecord vendor(const char* code) { return installation.find<VendorRecord>(code); }

  ProbeScript script;
};

}  // namespace zemlo
