#include "engine/search.h"

#include "engine/field_entry.h"
#include "engine/main_file.h"
#include "engine/messages.h"
#include "engine/program_hooks.h"
#include "runtime/problem_messages.h"

namespace zemlo {
namespace {

constexpr std::string_view SEARCHING_NOTICE = "Now searching.  Press <Esc> to stop searching.";
constexpr std::string_view NOT_FOUND_MESSAGE = "Record not found.  Press any key to continue.";

bool enter_search_criteria(FormState& state) {
  // The bytes between the fields count too: the key prefix is taken from the whole buffer.
  state.form.main_file->record_buffer().clear();
  for (const Field& field : state.form.fields) field.value.clear();
  if (state.hooks->hook_before_search_entry() == HOOK_REFUSE || !enter_fields(state)) return false;

  state.search.search_criteria = prepare_search_criteria(state.fields_of_pass());
  FileCallBlock call{.operation = OP_PREPARE_SEARCH};
  state.hooks->hook_main_file_io(call);
  state.search.key_prefix = call.key_prefix;
  state.hooks->hook_after_search_entry();
  return true;
}

// False at the end of the file, and at the end of the range in which the matches lie.
bool take_search_step(FormState& state, FileOperation read) {
  const SearchState& search = state.search;
  FileCallBlock call{.operation = read};
  if (read == OP_GET_GREATER_OR_EQUAL) call.key_prefix = search.key_prefix;
  if (state.hooks->hook_main_file_io(call) != STATUS_SUCCESS) return false;
  return search.browsing || search.key_prefix.empty() ||
         current_key(state).starts_with(search.key_prefix);
}

bool check_record_match(FormState& state) {
  return (state.search.browsing || match_all_criteria(state.search.search_criteria)) &&
         state.hooks->hook_match_record() != HOOK_REFUSE;
}

}  // namespace

bool search_by_example(FormState& state) {
  if (!enter_search_criteria(state)) return false;
  state.search.direction = state.search.key_prefix.empty() ? DIR_FROM_FIRST : DIR_SEARCH_START;
  state.search.browsing = false;
  const SearchResult result = search_records(state);
  if (result == SEARCH_END) {
    clear_and_show_message(state.terminal, NOT_FOUND_MESSAGE);
    state.terminal.wait_any_key();
  }
  return result == SEARCH_FOUND;
}

SearchResult search_records(FormState& state) {
  show_bottom_line(state.terminal, SEARCHING_NOTICE);
  for (std::size_t steps = 0;; ++steps) {
    const std::optional<FileOperation> read =
        search_step(state.terminal, state.search.direction, steps);
    if (!read) return SEARCH_STOPPED;
    if (!take_search_step(state, *read)) return SEARCH_END;
    if (check_record_match(state)) return SEARCH_FOUND;
  }
}

void browse_records(FormState& state, SearchDirection direction, bool browsing) {
  const RecordPosition shown = save_record_position(state);
  state.search.direction = direction;
  state.search.browsing = browsing;
  SearchResult result = search_records(state);
  if (result == SEARCH_END) {
    show_record_problem(state.terminal, direction == DIR_NEXT ? PROBLEM_NO_NEXT_RECORD
                                                              : PROBLEM_NO_PREVIOUS_RECORD);
    if (restore_record_position(state, shown) != STATUS_SUCCESS) result = SEARCH_STOPPED;
  }
  if (result == SEARCH_STOPPED) state.entry.entry_mode = MODE_NONE;
}

}  // namespace zemlo
