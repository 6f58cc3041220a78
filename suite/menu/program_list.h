/*
 * Holds the fixed list of programs that the menu offers. The position of an item is its number
 * everywhere: it gives the letter, the row and the highlight, so moving an entry changes its
 * letter.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zemlo {

struct MenuItem {
  std::string_view group;  // named by its first item only
  std::string_view purpose;
  std::string_view program;
};

// In the order of the menu, where the letters from A on choose them.
constexpr auto MENU_ITEMS = std::to_array<MenuItem>({
    {"Invoices", "Production invoices", "BORVELIN"},
    {"", "Media invoices", "DELMORAN"},
    {"", "Agency invoices", "GOLVANTE"},
    {"Orders", "Production purchase orders", "CASTIMOR"},
    {"", "Media insertion orders and contracts", "FENTARIS"},
    {"", "Agency purchase orders", "OLVINTER"},
    {"Payments", "Manual checks", "HESTORIN"},
    {"", "Invoice payments", "KORVANDE"},
    {"", "Recurring payments", "MIRVOLAN"},
    {"Master files", "Accounts payable master", "JULMERAN"},
    {"", "Vendors", "LUMBERIS"},
    {"", "Vendor classes", "PELMORIS"},
    {"", "Accounting constants", "NOSTARIL"},
});
// Letters run out at Z, so the list can hold 26 items at most.
constexpr int MENU_ITEM_COUNT = MENU_ITEMS.size();

// Compares exactly, so a name that a user typed must be put in capitals first. An empty or unknown
// name gives nothing.
constexpr std::optional<int> menu_item_of(std::string_view program) {
  for (int item = 0; item < MENU_ITEM_COUNT; ++item) {
    if (MENU_ITEMS[item].program == program) return item;
  }
  return std::nullopt;
}

}  // namespace zemlo
