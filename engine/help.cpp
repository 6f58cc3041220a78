/*
 * Opens the form's help file on first use and shows help for the field being edited. The program's
 * lookup hook may name a file to list; when it names none, or one that is not installed, help
 * appears without a list.
 */
#include "engine/help.h"

#include "engine/lookup_list.h"
#include "engine/program_hooks.h"
#include "runtime/help_windows.h"

namespace zemlo {

const HelpFile& open_help_file(FormState& state) {
  Form& form = state.form;
  // Once the file is open, a change of help_name has no effect while form.help holds a value.
  if (!form.help) {
    const std::string& name = form.help_name.empty() ? state.handover.program_name : form.help_name;
    form.help.emplace(state.workstation.help_folder / (name + ".HLP"));
  }
  return *form.help;
}

std::optional<std::string> show_help_popup(FormState& state, const Field& field,
                                           std::string_view edit_text, Key key) {
  const Lookup lookup = state.hooks->hook_lookup_setup(field);
  std::optional<LookupList> list;
  if (lookup.file != nullptr && lookup.file->installed()) {
    list.emplace(*lookup.file, lookup.lookup_texts);
  }
  const std::string_view selector =
      lookup.help_selector.empty() ? field.name : lookup.help_selector;
  const FieldHelp help{field, edit_text, open_help_file(state).entry(selector),
                       list ? &*list : nullptr};

  std::optional<std::string> picked =
      key == Key::QUESTION_MARK
          ? show_field_information(state.terminal, help)
          : show_help_text(state.terminal, help, key == state.settings.hot_keys.list_help);
  // The help window works through a pointer to the list, so the list may be closed only after the
  // window has returned.
  if (list) list->close();
  return picked;
}

}  // namespace zemlo
