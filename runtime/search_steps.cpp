#include "runtime/search_steps.h"

#include <algorithm>

namespace zemlo {
namespace {

// A search shorter than this never looks at the keyboard, so an Esc typed ahead for the record it
// finds cannot stop it. A longer one still stops within a blink.
constexpr std::size_t STEPS_BETWEEN_LOOKS = 512;

bool match_one_criterion(const Criterion& criterion) {
  const auto same = [](char stored, char wanted) { return to_upper(stored) == wanted; };
  const std::string_view value = criterion.value;
  const std::string& wanted = criterion.wanted;
  return std::search(value.begin(), value.end(), wanted.begin(), wanted.end(), same) != value.end();
}

}  // namespace

std::vector<Criterion> prepare_search_criteria(std::span<const Field> fields) {
  std::vector<Criterion> criteria;
  for (const Field& field : fields) {
    if (!field.can_be_entered() || field.value.is_blank()) continue;
    const std::string_view typed = field.type == FIELD_TEXT ? trim(field.value) : field.value;
    criteria.push_back({field.value, to_upper(typed)});
  }
  return criteria;
}

bool match_all_criteria(std::span<const Criterion> criteria) {
  return std::ranges::all_of(criteria, match_one_criterion);
}

std::optional<FileOperation> search_step(Terminal& terminal, SearchDirection& direction,
                                         std::size_t steps_taken) {
  if (steps_taken == STEPS_BETWEEN_LOOKS) terminal.refresh();
  if (steps_taken > 0 && steps_taken % STEPS_BETWEEN_LOOKS == 0 && terminal.take_escape()) {
    return std::nullopt;
  }
  switch (direction) {
    case DIR_FROM_FIRST: direction = DIR_NEXT; return OP_GET_FIRST;
    case DIR_SEARCH_START: direction = DIR_NEXT; return OP_GET_GREATER_OR_EQUAL;
    case DIR_FROM_LAST: direction = DIR_PREVIOUS; return OP_GET_LAST;
    case DIR_PREVIOUS: return OP_GET_PREVIOUS;
    case DIR_NEXT: break;
  }
  return OP_GET_NEXT;
}

}  // namespace zemlo
