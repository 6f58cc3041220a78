/*
 * Lets next_program carry the clerk's answer: F9 leaves the listing named there and Esc empties
 * it, while other keys are ignored. With another next program no question is asked.
 */
#include "engine/listing_question.h"

#include "engine/messages.h"
#include "engine/painting.h"

namespace zemlo {

void ask_listing_question(FormState& state, const Listing& listing) {
  if (state.handover.next_program != listing.program) return;
  paint_header(state);
  clear_and_show_message(state.terminal, listing.question);
  Key key = state.terminal.wait_any_key();
  while (key != Key::F9 && key != Key::ESC) key = state.terminal.wait_any_key();
  if (key == Key::ESC) state.handover.next_program.clear();
}

}  // namespace zemlo
