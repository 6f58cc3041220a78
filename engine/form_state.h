#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/file_access.h"
#include "engine/form.h"
#include "platform/workstation.h"
#include "runtime/field_editor.h"
#include "runtime/search_steps.h"
#include "runtime/terminal.h"

namespace zemlo {

class ProgramHooks;

enum EntryMode {
  MODE_NONE = 0,  // at, or on the way back to, the top level
  MODE_ADD = 1,
  MODE_CHANGE = 2,
  MODE_SEARCH = 4,  // in search entry, and at the record level after it
};

// What a program asks of the engine in its set-up.
struct Switches {
  bool events_on = false;
  bool single_record = false;
  bool repeat_setup = false;
};

// Which fields a pass is taking as they stand, without input.
struct Skips {
  bool complete = false;   // all that remain, after F9
  bool page = false;       // the rest of the page, after PgDn
  std::optional<int> row;  // the rest of this row, after Down
};

struct EntryState {
  EntryMode entry_mode = MODE_NONE;
  bool list_edit_mode = false;  // a second form is being worked from a list

  // The field in hand. A field hook that changes it sends the pass on from there, or, when it
  // refuses, to there.
  FieldNumber field_number = 0;
  std::optional<FieldNumber> start_field;  // of the next pass only
  std::optional<int> current_length;       // a narrower input, if set at EVENT_BEFORE_FIELD
  ExitKey exit_key = EXIT_NEXT;
  Skips skips;  // they stay as the last pass left them
  bool page_veto = false;
  Key command_key = Key::ENTER;  // the last key read at a command bar

  // The clock as the last stamped month and the last stamped hour found it.
  Stamp stamp;
};

struct SearchState {
  std::vector<Criterion> search_criteria;
  std::string key_prefix;
  SearchDirection direction = DIR_NEXT;
  bool browsing = false;  // after F7 or F8: criteria and prefix do not count
};

// Everything the engine and a program share during one run.
struct FormState {
  explicit FormState(Workstation& station);
  FormState(const FormState&) = delete;
  FormState& operator=(const FormState&) = delete;

  // The field in hand.
  Field& field() { return form.at(entry.field_number); }

  // The fields that a pass walks in the present mode.
  std::span<Field> fields_of_pass();

  // The date now; `today` is the date on which the program started.
  Date system_date() const { return stamp_of(workstation.clock.now()).date; }

  Workstation& workstation;
  HandoverBlock& handover;
  const InstallationSettings settings;
  const Date today;
  Terminal terminal;
  FileAccess files;

  ProgramHooks* hooks = nullptr;  // those of the form in use
  Switches switches;
  Form form;
  EntryState entry;
  SearchState search;
};

}  // namespace zemlo
