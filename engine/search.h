#pragma once

#include "engine/form_state.h"

namespace zemlo {

enum SearchResult { SEARCH_FOUND = 1, SEARCH_END, SEARCH_STOPPED };

// Takes an example from the clerk and finds the first record like it. False when there is none or
// the clerk gave up.
bool search_by_example(FormState& state);

// Goes on in the present direction until a record matches.
SearchResult search_records(FormState& state);

// Moves from the record shown to the next one in that direction: the next of all when `browsing`,
// otherwise the next that matches. The entry mode becomes MODE_NONE when no record is left to show.
void browse_records(FormState& state, SearchDirection direction, bool browsing);

}  // namespace zemlo
