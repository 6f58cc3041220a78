// Where the engine and a program meet. A program derives from ProgramHooks, gives its form and
// overrides the hooks it needs; every default lets the engine go on.
#pragma once

#include <string>
#include <string_view>

#include "engine/form_state.h"

namespace zemlo {

enum HookStatus {
  HOOK_GO_ON = 0,
  HOOK_REFUSE = 1,
  HOOK_REFUSE_SILENT = 2,  // refuses a field without a beep; anywhere else it means go on
};

inline HookStatus refuse_unless(bool accepted) { return accepted ? HOOK_GO_ON : HOOK_REFUSE; }

// What hook_main_file_io may answer an insert or an update with when the program has refused to
// write the record and has told the clerk why. The engine says nothing more, and the clerk stays
// in Add or Change as after a refusing hook_before_insert or hook_before_update.
constexpr FileStatus STATUS_REFUSED_BY_PROGRAM{-2};

// All but the first are raised only for a program that has set `events_on`.
enum EngineEvent {
  EVENT_NEW_RECORD = -99,    // the buffer is blank, the defaults follow; refusing leaves Add
  EVENT_BEFORE_FIELD = -98,  // before the input of the field in hand, also a protected one
  EVENT_FIELD_ESCAPE = -97,
  EVENT_PAGE_CHANGE = -96,   // the page key has no effect unless `page_veto` is cleared
  EVENT_RECORD_SAVED = -94,  // the buffer holds the record that was inserted or updated
  EVENT_LIST_ADD = -93,      // follows that, for an insert on a second form
  EVENT_NEXT_FIELD = -61,    // `field_number` has moved on, perhaps beyond the last field
  EVENT_COMMAND_KEY = -60,   // see `command_key`
  EVENT_BEFORE_PAINT = -59,
  EVENT_AFTER_PAINT = -34,
};

// A field that has passed validation. Its new value is in the record, and stays there if refused.
struct AcceptedField {
  Field& field;
  std::string before;  // its value when this input began: after a refusal, the refused value

  bool is(FieldValue member) const { return field.is(member); }
  bool changed() const { return field.value.view() != before; }
};

// Which records of a file a list shows. Empty texts set no limit.
struct LookupTexts {
  std::string key_prefix;  // the part of the key that comes before the code
  std::string lowest_code;
  std::string highest_code;
};

struct Lookup {
  const DataFile* file = nullptr;  // no list without one
  LookupTexts lookup_texts;
  std::string_view help_selector;  // another field's help entry, in place of its own
};

class ProgramHooks {
 public:
  explicit ProgramHooks(FormState& state)
      : state_(state), form_(state.form), terminal_(state.terminal) {}
  ProgramHooks(const ProgramHooks&) = delete;
  ProgramHooks& operator=(const ProgramHooks&) = delete;
  virtual ~ProgramHooks() = default;

  virtual FormDefinition form_definition() = 0;

  // Starting and leaving. A refusal leads straight to the exit sequence.
  virtual HookStatus hook_program_setup() { return HOOK_GO_ON; }
  virtual HookStatus hook_open_files() { return HOOK_GO_ON; }
  virtual void hook_close_files() { state_.files.close_all(); }
  virtual void hook_before_exit() {}
  virtual void hook_error() {}

  virtual HookStatus hook_event(EngineEvent /*event*/) { return HOOK_GO_ON; }

  // Add. The field hooks see every field of a pass, protected and skipped ones too.
  virtual HookStatus hook_field_added(const AcceptedField& entry) { return check_field(entry); }
  virtual HookStatus hook_before_insert() { return HOOK_GO_ON; }

  // Search and browse. A record that is refused is skipped.
  virtual HookStatus hook_before_search_entry() { return HOOK_GO_ON; }
  virtual void hook_after_search_entry() {}
  virtual HookStatus hook_match_record() { return HOOK_GO_ON; }

  // Change and Delete.
  virtual HookStatus hook_before_change() { return HOOK_GO_ON; }
  virtual HookStatus hook_field_changed(const AcceptedField& entry) { return check_field(entry); }
  virtual HookStatus hook_before_update() { return HOOK_GO_ON; }
  virtual HookStatus hook_before_delete() { return HOOK_GO_ON; }

  // Add and Change: the form's own checks have refused a field, whose value stays as it was typed,
  // and the engine is about to beep. A program may say why first; by default the beep alone tells.
  virtual void explain_refused_value(const Field& /*field*/) {}

  // The engine touches the main file only through this. Override it to write other files in step.
  virtual FileStatus hook_main_file_io(FileCallBlock& call) {
    return form_.main_file->access(call);
  }

  // Help and display.
  virtual Lookup hook_lookup_setup(const Field& /*field*/) { return {}; }
  virtual void hook_after_field_display(Field& /*field*/) {}

 protected:
  // For the rules that are the same in Add and in Change.
  virtual HookStatus check_field(const AcceptedField& /*entry*/) { return HOOK_GO_ON; }

  // What every set-up says first.
  void set_program_names(std::string_view program_name, std::string_view next_program) {
    state_.handover.next_program = next_program;
    state_.handover.program_name = program_name;
  }

  FormState& state_;
  Form& form_;  // always the form in use
  Terminal& terminal_;
};

inline void raise_event(FormState& state, EngineEvent event) {
  if (state.switches.events_on) state.hooks->hook_event(event);
}

// Asks the program whether PgUp or PgDn may have its effect.
inline bool allows_page_change(FormState& state, ExitKey page_key) {
  state.entry.exit_key = page_key;
  state.entry.page_veto = state.switches.events_on;
  raise_event(state, EVENT_PAGE_CHANGE);
  return !state.entry.page_veto;
}

}  // namespace zemlo
