/*
 * Runs the calculator as a loop that works out the result, redraws the box and takes one key.
 * Enter ends it only when the result fits the field, Esc ends it with nothing, and other keys go
 * to the calculator. The covered screen comes back on return.
 */
#include "runtime/hotkey_popup.h"

#include "runtime/calculator.h"
#include "runtime/frames.h"

namespace zemlo {
namespace {

constexpr int INNER_WIDTH = 38;
// Two frame lines, the display, the result, an empty row and the line of keys.
constexpr int HEIGHT = 6;

void show_calculator(Terminal& terminal, const Box& box, std::string_view display,
                     std::string_view result) {
  draw_window_box(terminal, box, ALTERNATE_COLORS, "Calculator", "<Enter>=Use result   <Esc>=Back");
  const Position at = box.corner.down(1).right(2);
  terminal.print(at, pad_left(display, INNER_WIDTH), FIELD_COLORS);
  terminal.print(at.down(1), pad_left(result, INNER_WIDTH), MESSAGE_COLORS);
  terminal.print(at.down(3), "Keys: 0-9 . + - * / =    <Del>=Clear");
}

}  // namespace

std::optional<std::string> hotkey_popup(Terminal& terminal, const Field* field,
                                        std::string_view edit_text) {
  const SavedScreen covered(terminal);
  const int field_row = field != nullptr ? field->row : FIRST_FORM_ROW;
  const Box box{{row_clear_of(field_row, HEIGHT), 20}, INNER_WIDTH + 4, HEIGHT};
  const bool for_number = field != nullptr && field->type == FIELD_NUMBER;
  std::optional<int> decimals;
  // A field with negative decimals sets no rounding, just like a command bar.
  if (for_number && field->decimals >= 0) decimals = field->decimals;

  Calculator calculator(for_number ? numeric_value(edit_text) : 0);
  for (;;) {
    std::optional<std::string> result = calculator.result(decimals);
    // In a field of 5 characters 123.45 is one too wide: it is shown, but Enter does not take it.
    const bool usable = result && (field == nullptr || length_of(*result) <= field->length());
    show_calculator(terminal, box, calculator.display(),
                    !result ? "No result" : concat(usable ? "= " : "Too wide: ", *result));
    const Key key = terminal.wait_any_key();
    if (key == Key::ESC) return std::nullopt;
    if (key == Key::ENTER && usable) return result;
    // Enter on a result that cannot be used comes here too, like any other key.
    if (!calculator.press(key)) terminal.beep();
  }
}

}  // namespace zemlo
