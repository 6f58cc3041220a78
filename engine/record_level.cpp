#include "engine/record_level.h"

#include <array>

#include "engine/change_command.h"
#include "engine/command_keys.h"
#include "engine/commands.h"
#include "engine/delete_command.h"
#include "engine/painting.h"
#include "engine/program_hooks.h"
#include "engine/search.h"

namespace zemlo {
namespace {

constexpr std::string_view RECORD_BAR =
    "<F2>={Chg} <F3>={Del} <F5>/<F6>={Srch nxt}/{prv} <F7>/<F8>={nxt}/{prv} <Esc>={Exit}  "
    "<?>={Help}";
constexpr std::array RECORD_COMMANDS{
    CHANGE_COMMAND,      DELETE_COMMAND,          NEXT_MATCH_COMMAND, PREVIOUS_MATCH_COMMAND,
    NEXT_RECORD_COMMAND, PREVIOUS_RECORD_COMMAND, RETURN_COMMAND,     HELP_COMMAND};

void return_to_first_page(FormState& state) {
  if (state.form.current_page == 0) return;
  state.form.current_page = 0;
  paint_screen_page(state);
}

void view_other_page(FormState& state, Key page_key) {
  if (!allows_page_change(state, page_key == Key::PAGE_UP ? EXIT_PAGE_UP : EXIT_PAGE_DOWN)) return;
  turn_page(state.form, page_key);
  paint_screen_page(state);
}

void run_record_command(FormState& state, Key key) {
  if (key == key_of('.') || key == Key::DEL) key = Key::F3;
  switch (key) {
    case Key::F2:
      run_change_command(state);
      return_to_first_page(state);
      break;
    case Key::F3: run_delete_command(state); break;
    case Key::F5: browse_records(state, DIR_NEXT, /*browsing=*/false); break;
    case Key::F6: browse_records(state, DIR_PREVIOUS, /*browsing=*/false); break;
    case Key::F7: browse_records(state, DIR_NEXT, /*browsing=*/true); break;
    case Key::F8: browse_records(state, DIR_PREVIOUS, /*browsing=*/true); break;
    case Key::ESC: state.entry.entry_mode = MODE_NONE; break;
    case Key::PAGE_UP:
    case Key::PAGE_DOWN: view_other_page(state, key); break;
    default: run_common_command(state, key);
  }
}

}  // namespace

std::optional<int> run_search_command(FormState& state) {
  state.entry.entry_mode = MODE_SEARCH;
  if (!search_by_example(state)) {
    state.entry.entry_mode = MODE_NONE;
    return std::nullopt;
  }
  return_to_first_page(state);
  CommandBar bar{RECORD_BAR, RECORD_COMMANDS};
  while (state.entry.entry_mode == MODE_SEARCH) {
    display_all_fields(state);
    run_record_command(state, read_command_key(state, bar, /*hint_active=*/false));
  }
  return bar.highlighted;
}

}  // namespace zemlo
