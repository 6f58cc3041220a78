// What the top level and the record level have in common.
#pragma once

#include "engine/form_state.h"
#include "runtime/command_bar.h"

namespace zemlo {

// Shows the bar and waits until a key does more than move its highlight. With `hint_active`, the
// prompt and a hint on how to move take turns while the clerk hesitates.
Key read_command_key(FormState& state, CommandBar& bar, bool hint_active);

// Help and the pop-up. Any other key gets a beep, the keys typed behind it are dropped, and the
// answer is false.
bool run_common_command(FormState& state, Key key);

// The page after or before the current one, going round.
void turn_page(Form& form, Key page_key);

}  // namespace zemlo
