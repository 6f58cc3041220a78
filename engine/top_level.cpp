#include "engine/top_level.h"

#include <array>

#include "engine/add_command.h"
#include "engine/command_keys.h"
#include "engine/commands.h"
#include "engine/painting.h"
#include "engine/record_level.h"

namespace zemlo {
namespace {

constexpr std::string_view TOP_BAR =
    "<F1>={Add}   <F4>={Search}   <Esc>={Exit}   <?>={Help}   <PgDn>={Nxt pg}   <PgUp>={Prv pg}";
constexpr std::array TOP_COMMANDS{ADD_COMMAND,  SEARCH_COMMAND,    EXIT_COMMAND,
                                  HELP_COMMAND, NEXT_PAGE_COMMAND, PREVIOUS_PAGE_COMMAND};

// Unlike F4, F8 comes back with the highlight where the record level left it.
void search_taking_highlight(FormState& state, CommandBar& bar) {
  const int highlighted = run_search_command(state).value_or(bar.highlighted);
  bar.highlighted = highlighted < std::ssize(TOP_COMMANDS) ? highlighted : 0;
}

// False for a key that is no command.
bool run_top_command(FormState& state, CommandBar& bar, Key key) {
  if (key == key_of('0') || key == Key::INS) key = Key::F1;
  switch (key) {
    case Key::F1: add_records(state); break;
    case Key::F4: run_search_command(state); break;
    case Key::F8: search_taking_highlight(state, bar); break;
    case Key::QUESTION_MARK:
    case Key::END: run_common_command(state, key); break;
    case Key::PAGE_UP:
    case Key::PAGE_DOWN: turn_page(state.form, key); return true;
    default: return run_common_command(state, key);
  }
  state.form.current_page = 0;
  return true;
}

}  // namespace

void run_top_command_loop(FormState& state) {
  CommandBar bar{TOP_BAR, TOP_COMMANDS};
  // Whoever has chosen one command needs no more hints.
  bool hint_active = !state.settings.hint_off;
  for (;;) {
    paint_screen_page(state);
    const Key key = read_command_key(state, bar, hint_active);
    if (key == Key::ESC) return;
    if (run_top_command(state, bar, key)) hint_active = false;
  }
}

}  // namespace zemlo
