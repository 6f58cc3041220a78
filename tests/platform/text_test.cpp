/*
 * Checks the fixed-width Text type, the reading of numbers from text, and the conversion between
 * code page bytes and UTF-8.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include "platform/code_page.h"

namespace zemlo {
namespace {

TEST(TextTest, StoringPadsOrCutsAndComparingIgnoresTrailingBlanks) {
  Text<4> code;
  EXPECT_EQ(code.view(), "    ");
  code = "AB";
  EXPECT_EQ(code.view(), "AB  ");
  EXPECT_TRUE(code == "AB" && code == Text<2>("AB") && code != " AB");
  code = Text<6>("ABCDEF");
  EXPECT_EQ(code.view(), "ABCD");
  // The source is part of code itself, shifted by one character.
  code = code.view().substr(1);
  EXPECT_EQ(code.view(), "BCD ");
  code.store_right("7");
  EXPECT_EQ(code.view(), "   7");
}

TEST(TextTest, AnyBytesHaveAFiniteNumericValue) {
  // Reading stops at the first character that does not fit, so 9e9 gives 9, and inf gives 0.
  const std::pair<const char*, double> cases[] = {
      {"  -12.50", -12.5}, {"0012", 12}, {".5", 0.5}, {"", 0},    {"-", 0},
      {"12x3", 12},        {"inf", 0},   {"nan", 0},  {"9e9", 9}, {"1 2", 12}};
  for (const auto& [text, value] : cases) EXPECT_EQ(numeric_value(text), value) << text;
  EXPECT_EQ(integer_value("99999999999"), 2147483647);
}

TEST(CodePageTest, EveryByteSurvivesTheTripThroughUtf8AsAGlyph) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(from_utf8(to_utf8(all)), all);
  EXPECT_EQ(to_utf8("\x1b\xba\x82"), "←║é");
  // Some have no glyph in the code page; others are broken UTF-8, such as a lead byte without its
  // continuation.
  for (const char* bad : {"€", "\t", "\xc3", "\xc1\x81", "\x82", "😀"}) {
    EXPECT_EQ(from_utf8(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace zemlo
