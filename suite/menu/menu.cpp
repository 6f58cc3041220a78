/*
 * Shows the list of programs, lets the clerk choose one and starts it. A loop paints the whole
 * screen, waits for a key and either moves the highlight or gives an item back to run(), which
 * starts its program. A start that fails leaves its message in complaint_, and the next painting
 * shows it until a key is pressed.
 */
#include "suite/menu/menu.h"

#include "platform/run_time_error.h"
#include "platform/text.h"
#include "runtime/frames.h"
#include "suite/menu/program_list.h"

namespace zemlo {
namespace {

constexpr std::string_view TITLE = "Accounts Payable";
constexpr std::string_view KEYS = "<Up>/<Down>=Choose   <Enter> or a letter=Start   <Esc>=Exit";

constexpr Box WINDOW{.corner = {FIRST_FORM_ROW, 5}, .width = 72, .height = 20};
constexpr int GROUP_COLUMN = 9;
constexpr int ITEM_COLUMN = 23;
constexpr int PURPOSE_WIDTH = 38;

constexpr char FIRST_LETTER = 'A';

// "c" gives 2 and "M" gives 12, the last of the 13 items; "N" gives 13 and is refused, as is a
// character that sorts before "A".
std::optional<int> item_of_letter(Key key) {
  const int item = to_upper(character_of(key)) - FIRST_LETTER;
  if (item < 0 || item >= MENU_ITEM_COUNT) return std::nullopt;
  return item;
}

}  // namespace

// The terminal needs the palette, so settings_ must stay declared before terminal_ in the class. A
// program name that is not in the list puts the highlight on the first item.
Menu::Menu(Workstation& workstation)
    : workstation_(workstation),
      settings_(read_installation_settings(workstation.handover.installation_settings)),
      terminal_(workstation.console, settings_.palette),
      highlight_(menu_item_of(workstation.handover.program_name).value_or(0)) {}

void Menu::run() {
  while (const std::optional<int> item = choose_item()) {
    highlight_ = *item;
    try {
      start(MENU_ITEMS[*item].program);
      return;
    } catch (const RunTimeError& failure) {
      complaint_ = failure.what();
      terminal_.beep();
      // What was typed ahead for that program would start others here.
      terminal_.flush_keyboard();
    }
  }
}

void Menu::start(std::string_view program) {
  // Works on a copy, so a start that fails leaves the workstation's block as it was. The started
  // program gets return_program as its next one, which is how the clerk comes back.
  HandoverBlock block = workstation_.handover;
  block.screen_title = TITLE;
  block.program_name = program;
  block.next_program = block.return_program;
  workstation_.launcher.start(block.program_name, block);
}

void Menu::paint() {
  terminal_.clear_screen();
  paint_standard_screen(terminal_, TITLE, settings_.user_code);
  draw_window_box(terminal_, WINDOW, ALTERNATE_COLORS);
  int row = WINDOW.corner.row;
  for (int item = 0; item < MENU_ITEM_COUNT; ++item) {
    // The first item of a group has a blank row above it. With 4 groups and 13 items the last
    // lands 17 rows below the window's corner, inside the height of 20; a longer list needs a
    // higher window.
    row += MENU_ITEMS[item].group.empty() ? 1 : 2;
    paint_item(item, row);
  }
  terminal_.show_message_line(COMMAND_ROW, KEYS, NORMAL_COLORS);
  terminal_.show_message_line(MESSAGE_ROW, complaint_, ERROR_COLORS);
}

void Menu::paint_item(int item, int row) {
  const auto& [group, purpose, program] = MENU_ITEMS[item];
  const std::string letter(1, static_cast<char>(FIRST_LETTER + item));
  const bool chosen = item == highlight_;
  terminal_.print({row, GROUP_COLUMN}, group, SCREEN_COLORS);
  terminal_.print({row, ITEM_COLUMN},
                  concat(" ", letter, "  ", fit(purpose, PURPOSE_WIDTH), program, " "),
                  chosen ? FIELD_COLORS : NORMAL_COLORS);
  // Prints over the letter, which stands one column in, after the leading blank. The chosen item
  // skips this, so that its bar keeps one color.
  if (!chosen) terminal_.print({row, ITEM_COLUMN + 1}, letter, MESSAGE_COLORS);
}

std::optional<int> Menu::choose_item() {
  for (;;) {
    // Painting comes before the key is awaited and the complaint cleared after it, so each
    // complaint is seen once.
    paint();
    const Key key = terminal_.wait_any_key();
    complaint_.clear();
    switch (key) {
      case Key::ESC: return std::nullopt;
      case Key::ENTER: return highlight_;
      // Adding the count keeps the left side of % from going negative: from item 0, (0 + 13 - 1) %
      // 13 gives 12.
      case Key::UP: highlight_ = (highlight_ + MENU_ITEM_COUNT - 1) % MENU_ITEM_COUNT; break;
      case Key::DOWN: highlight_ = (highlight_ + 1) % MENU_ITEM_COUNT; break;
      case Key::HOME: highlight_ = 0; break;
      case Key::END: highlight_ = MENU_ITEM_COUNT - 1; break;
      default:
        if (const std::optional<int> item = item_of_letter(key)) return item;
        terminal_.beep();
    }
  }
}

}  // namespace zemlo
