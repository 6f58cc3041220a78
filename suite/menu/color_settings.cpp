/*
 * Reads the colour settings into the palette. For each key read_colors hands over the field to
 * fill, a parser and a phrase that lists the accepted values. The parsers give nothing for text
 * they do not accept.
 */
#include "suite/menu/color_settings.h"

#include <algorithm>
#include <array>

#include "platform/text.h"

namespace zemlo {
namespace {

// A name's index is its Color value, which parse_color relies on, so the order must follow the
// enumeration.
constexpr std::array<std::string_view, WHITE + 1> COLOR_NAMES{
    "black",     "blue",          "green",     "cyan",       "red",         "magenta",
    "brown",     "light-gray",    "dark-gray", "light-blue", "light-green", "light-cyan",
    "light-red", "light-magenta", "yellow",    "white"};

std::optional<Color> parse_color(std::string_view name) {
  const auto* const found = std::ranges::find(COLOR_NAMES, name);
  if (found == COLOR_NAMES.end()) return std::nullopt;
  return static_cast<Color>(found - COLOR_NAMES.begin());
}

// In "white on blue" the separator is found at 5, so the names are the first 5 characters and
// those from 9 on. Names must match exactly, without extra blanks or capitals. Two equal colours
// are refused, as the text would be invisible.
std::optional<Colors> parse_colors(std::string_view text) {
  constexpr std::string_view separator = " on ";
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return std::nullopt;
  const std::optional<Color> foreground = parse_color(text.substr(0, at));
  const std::optional<Color> background = parse_color(text.substr(at + separator.size()));
  if (!foreground || !background || foreground == background) return std::nullopt;
  return Colors{*foreground, *background};
}

}  // namespace

void read_colors(SettingsTable& section, Palette& palette) {
  std::string names;
  // The list is built from the table, so the phrases stay in step with what parse_color accepts.
  for (const std::string_view name : COLOR_NAMES) names += concat(names.empty() ? "" : ", ", name);
  const std::string pair = concat("like \"white on blue\", with two different ones of ", names);

  section.text("heading", palette.screen_colors, parse_colors, pair);
  section.text("rule", palette.border, parse_color, concat("one of ", names));
  section.text("window", palette.alternate_colors, parse_colors, pair);
  section.text("normal", palette.normal_colors, parse_colors, pair);
  section.text("field", palette.field_colors, parse_colors, pair);
  section.text("error", palette.error_colors, parse_colors, pair);
  section.text("message", palette.message_colors, parse_colors, pair);
}

}  // namespace zemlo
