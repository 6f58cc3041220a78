#pragma once

#include "engine/form_state.h"

namespace zemlo {

// Clears the screen and paints the heading with the title in the handover block.
void paint_header(FormState& state);

// Paints the heading alone, under another title.
void paint_heading(FormState& state, std::string_view title);

// The current page, without values.
void paint_screen_page(FormState& state);

// These show only what lies on the current page. The first also calls hook_after_field_display.
void display_all_fields(FormState& state);
void display_field(FormState& state, const Field& field);
void redisplay(FormState& state, RecordPart part);

}  // namespace zemlo
