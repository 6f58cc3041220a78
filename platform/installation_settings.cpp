/*
 * Packs the installation settings into a text of 181 bytes and unpacks them again. SettingsText is
 * the layout for both directions: the order and width of its members are the format, so moving one
 * changes where every later value is found. Small converters between the settings' types and
 * one-byte codes sit in between, and come in pairs that must stay each other's inverse.
 */
#include "platform/installation_settings.h"

#include <array>

#include "platform/text.h"

namespace zemlo {
namespace {

// A code is the value itself, not a digit.
using Code = char;

struct ColorCodes {
  Code foreground = 0;
  Code background = 0;
};

// The gaps belong to other modules of the suite.
struct SettingsText {
  Code network_mode = 0;  // position 1
  Text<3> user_code;
  Text<57> gap_5;
  ColorCodes screen_colors;  // position 62
  ColorCodes alternate_colors;
  Code border = 0;
  ColorCodes normal_colors;
  ColorCodes field_colors;
  ColorCodes error_colors;
  ColorCodes message_colors;
  Text<31> gap_75;
  Code date_order = 0;  // position 106
  Text<54> gap_107;
  Text<1> billing_control_always;  // position 161
  Text<3> gap_162;
  Code change_warning = 0;  // position 165
  Text<8> gap_166;
  std::array<Code, 4> hot_keys{};  // position 174
  Text<2> gap_178;
  Text<1> hint_off;          // position 180
  Text<1> screen_save_mode;  // of no consequence: a saved screen is a plain copy
};
// The positions hold only while no member brings padding with it; a wrong width or an inserted
// member stops the build here.
static_assert(sizeof(SettingsText) == 181);

constexpr int COLOR_BITS = 0x0F;
// Blinking travels in the foreground code, above the four color bits. Blinking YELLOW is 14 + 16 =
// 30, and reading splits 30 into 14 and the blink bit again.
constexpr int BLINK_BIT = 0x10;

// The mask keeps the result within the sixteen colors, whatever byte was stored.
Color color_of(Code code) { return static_cast<Color>(code & COLOR_BITS); }

Colors colors_of(ColorCodes codes) {
  return {color_of(codes.foreground), color_of(codes.background),
          (codes.foreground & BLINK_BIT) != 0};
}

ColorCodes codes_of(Colors colors) {
  return {static_cast<Code>(colors.foreground | (colors.blinking ? BLINK_BIT : 0)),
          static_cast<Code>(colors.background)};
}

// F12 is 256 + 134 and is stored as 134, which extended_key turns back into F12. The key must be
// an extended one: ENTER, 13, would come back as 269.
Code code_of(Key key) { return static_cast<Code>(static_cast<int>(key) - EXTENDED); }

}  // namespace

bool is_user_code(std::string_view text) {
  // The length comes from the stored field, so an accepted code fills it exactly.
  return text.size() == sizeof(SettingsText::user_code) &&
         text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == std::string_view::npos;
}

std::string write_installation_settings(const InstallationSettings& settings) {
  const Palette& palette = settings.palette;
  const HotKeys& keys = settings.hot_keys;
  return std::string(image_of(SettingsText{
      .network_mode = static_cast<Code>(settings.network_mode),
      .user_code = Text<3>(settings.user_code),
      .screen_colors = codes_of(palette.screen_colors),
      .alternate_colors = codes_of(palette.alternate_colors),
      .border = static_cast<Code>(palette.border),
      .normal_colors = codes_of(palette.normal_colors),
      .field_colors = codes_of(palette.field_colors),
      .error_colors = codes_of(palette.error_colors),
      .message_colors = codes_of(palette.message_colors),
      .date_order = static_cast<Code>(settings.date_order),
      .billing_control_always = settings.billing_control_always ? "1" : "0",
      .change_warning = static_cast<Code>(settings.change_warning),
      .hot_keys = {code_of(keys.list_help), code_of(keys.popup), code_of(keys.second_popup),
                   code_of(keys.help)},
      .hint_off = settings.hint_off ? "X" : " ",
  }));
}

InstallationSettings read_installation_settings(std::string_view text) {
  if (text.size() < sizeof(SettingsText)) return {};
  const auto stored = record_from<SettingsText>(text);
  // The order is the writer's, with the help key last, and not that of the function keys.
  const auto [list_help, popup, second_popup, help] = stored.hot_keys;
  // Bytes that the writer never produces still give a setting: a nonzero date order means month
  // first, while the two text flags are on only for exactly "1" and "X".
  return {
      .network_mode = stored.network_mode != 0,
      .user_code = stored.user_code.str(),
      .palette = {.screen_colors = colors_of(stored.screen_colors),
                  .border = color_of(stored.border),
                  .alternate_colors = colors_of(stored.alternate_colors),
                  .normal_colors = colors_of(stored.normal_colors),
                  .field_colors = colors_of(stored.field_colors),
                  .error_colors = colors_of(stored.error_colors),
                  .message_colors = colors_of(stored.message_colors)},
      .date_order = stored.date_order == 0 ? DateOrder::DAY_FIRST : DateOrder::MONTH_FIRST,
      .billing_control_always = stored.billing_control_always == "1",
      .change_warning = stored.change_warning != 0,
      .hot_keys = {extended_key(list_help), extended_key(popup), extended_key(second_popup),
                   extended_key(help)},
      .hint_off = stored.hint_off == "X",
  };
}

}  // namespace zemlo
