#pragma once

#include <string_view>

#include "engine/form_state.h"

namespace zemlo {

// A listing program of the suite that an installation may name as the return program.
struct Listing {
  std::string_view program;
  std::string_view question;
};

constexpr Listing ORDER_LISTING{
    "TORMANCE", "Press <F9> to print the Purchase Order Activity List or <Esc> for the menu."};
constexpr Listing INVOICE_LISTING{
    "WISTRAVO", "Press <F9> to print the Vendor Invoice Activity List or <Esc> for the menu."};

// For hook_before_exit. When that listing is the next program, F9 lets it start and Esc ends the
// run instead.
void ask_listing_question(FormState& state, const Listing& listing);

}  // namespace zemlo
