#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/record_manager.h"
#include "runtime/field.h"
#include "runtime/terminal.h"

namespace zemlo {

// What one field must contain somewhere, in capitals or not.
struct Criterion {
  FieldValue value;
  std::string wanted;  // in capitals
};

// One criterion for each field that was typed in. A number keeps the blanks before it, so that
// 5.00 does not find 15.00.
std::vector<Criterion> prepare_search_criteria(std::span<const Field> fields);

bool match_all_criteria(std::span<const Criterion> criteria);

enum SearchDirection {
  DIR_FROM_FIRST = 1,
  DIR_NEXT,
  DIR_PREVIOUS,
  DIR_FROM_LAST,
  DIR_SEARCH_START,
};

// The read that takes a search one record further, after which a starting direction is the plain
// one. Nothing when the clerk has pressed Esc.
std::optional<FileOperation> search_step(Terminal& terminal, SearchDirection& direction,
                                         std::size_t steps_taken);

}  // namespace zemlo
