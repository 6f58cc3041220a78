#pragma once

#include <string>

#include "engine/form_state.h"

namespace zemlo {

enum class Verdict { ACCEPTED, REFUSED, REFUSED_AS_BLANK };

// Holds a text against the field's definition. An accepted text is left as it is to be stored, a
// refused one as it was typed.
Verdict validate_field(const FormState& state, const Field& field, std::string& edit_text);

}  // namespace zemlo
