/*
 * Works out the order in which an entry pass visits the fields. The walks rebuild the same list of
 * pointers on every call, so no order is stored between calls, and they compare columns as they
 * stand then: apply_date_order has to come first if it is used. Forward steps move one place in
 * the list, while backward steps search it for a field that can be entered.
 */
#include "runtime/field_order.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zemlo {
namespace {

// A stamp is not typed, and its month is the part that reads the clock, so it keeps its order.
bool is_typed_day_first(const Field& month, const Field& day) {
  return month.begins_date && month.form_type != FIELD_TODAY_MONTH && day.column < month.column;
}

std::vector<const Field*> entry_order(std::span<const Field> fields) {
  std::vector<const Field*> order;
  order.reserve(fields.size());
  for (const Field& field : fields) {
    // A month with number 4 at column 13 and its day with number 5 at column 10 come out as 5, 4.
    const bool before_its_month = !order.empty() && order.back()->number == field.number - 1 &&
                                  is_typed_day_first(*order.back(), field);
    order.insert(order.end() - (before_its_month ? 1 : 0), &field);
  }
  return order;
}

}  // namespace

// A field that begins a date must have its day right behind it in the span. A second call swaps
// the columns back.
void apply_date_order(std::span<Field> fields) {
  for (std::size_t month = 0; month < fields.size(); ++month) {
    if (fields[month].begins_date) std::swap(fields[month].column, fields[month + 1].column);
  }
}

// Needs at least one field.
FieldNumber choose_first_field(std::span<const Field> fields) {
  return entry_order(fields).front()->number;
}

FieldNumber next_field_number(std::span<const Field> fields, FieldNumber current,
                              ExitKey exit_key) {
  const std::vector<const Field*> order = entry_order(fields);
  const auto here = std::ranges::find(order, current, &Field::number);
  const FieldNumber beyond = static_cast<FieldNumber>(fields.size()) + 1;
  if (here == order.end()) return beyond;
  if (!goes_backward(exit_key)) return here + 1 == order.end() ? beyond : here[1]->number;

  // Page up lets the walk run through the page before as well. From page 3 it stops at the first
  // field of page 1, and the target is by then the earliest enterable field of page 2.
  const int page = (*here)->page - (exit_key == EXIT_PAGE_UP ? 1 : 0);
  FieldNumber target = current;
  for (auto earlier = here; earlier != order.begin();) {
    const Field& field = **--earlier;
    if (exit_key != EXIT_PREVIOUS && field.page < page) break;
    if (!field.can_be_entered()) continue;
    target = field.number;
    if (exit_key == EXIT_PREVIOUS) break;
  }
  return target;
}

}  // namespace zemlo
