#include "engine/painting.h"

#include <algorithm>

#include "engine/program_hooks.h"
#include "platform/code_page.h"
#include "runtime/frames.h"

namespace zemlo {

void paint_header(FormState& state) {
  state.terminal.clear_screen();
  paint_heading(state, state.handover.screen_title);
}

void paint_heading(FormState& state, std::string_view title) {
  paint_standard_screen(state.terminal, title, state.settings.user_code);
}

void paint_screen_page(FormState& state) {
  raise_event(state, EVENT_BEFORE_PAINT);
  paint_header(state);
  std::string_view picture = state.form.pages.at(state.form.current_page);
  for (int row = FIRST_FORM_ROW; row <= COMMAND_ROW && !picture.empty(); ++row) {
    picture.remove_prefix(1);
    const std::size_t end = std::min(picture.find('\n'), picture.size());
    state.terminal.print({row, 1}, cp437(picture.substr(0, end)));
    picture.remove_prefix(end);
  }
  raise_event(state, EVENT_AFTER_PAINT);
}

void display_all_fields(FormState& state) {
  for (Field& field : state.form.fields) {
    if (field.page != state.form.current_page) continue;
    display_field(state, field);
    state.hooks->hook_after_field_display(field);
  }
}

void display_field(FormState& state, const Field& field) {
  if (field.page != state.form.current_page) return;
  const std::string_view shown = field.concealed ? "" : field.value.view();
  state.terminal.print(field.position(), fit(shown, field.length()), FIELD_COLORS);
}

void redisplay(FormState& state, RecordPart part) {
  for (const Field* field : state.form.fields_in(part)) display_field(state, *field);
}

}  // namespace zemlo
