// The way an entry pass walks a form: by field number, but the day first where it stands first.
#pragma once

#include <span>

#include "runtime/field.h"
#include "runtime/field_editor.h"

namespace zemlo {

// For day-first order: the month and the day of every date change places on the screen.
void apply_date_order(std::span<Field> fields);

FieldNumber choose_first_field(std::span<const Field> fields);

// A number beyond the last field ends the pass. Going backward leads only to a field that can be
// entered, and gives `current` when there is none.
FieldNumber next_field_number(std::span<const Field> fields, FieldNumber current, ExitKey exit_key);

}  // namespace zemlo
