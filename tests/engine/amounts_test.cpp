/*
 * Checks how numbers turn into text and into amounts of two decimals. A table fixes single
 * roundings, a long sweep sends amounts from text to number and back, and a seven-character field
 * shows what store_amount() accepts.
 */
#include "engine/amounts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zemlo {
namespace {

TEST(AmountsTest, NumbersAndAmountsAsText) {
  const struct {
    double number;
    const char* text;
    const char* amount;
  } cases[] = {
      {0, "0", "0.00"},
      {7, "7", "7.00"},
      {1200, "1200", "1200.00"},
      {-0.5, "-.5", "-0.50"},
      {100.1, "100.1", "100.10"},
      {0.999, ".999", "1.00"},
      {0.345, ".345", "0.34"},
      {12.345, "12.345", "12.34"},
      {12.346, "12.346", "12.35"},
      {-0.001, "-.001", "-0.00"},
      {0.1 + 0.2, ".3", "0.30"},
      {99999999.99, "99999999.98999999", "99999999.99"},
  };
  for (const auto& [number, text, amount] : cases) {
    EXPECT_EQ(fn_number_text(number), text);
    EXPECT_EQ(fn_format_amount(number), amount);
  }
}

TEST(AmountsTest, WholeCentsSurviveFormatting) {
  // Up to 997 every cent is tried; beyond that the steps are roughly a thousandth of the value.
  for (long long cents = 1; cents < 10'000'000'000; cents += 1 + cents / 997) {
    const std::string text =
        std::to_string(cents / 100) + "." + two_digits(static_cast<int>(cents % 100));
    ASSERT_EQ(fn_format_amount(numeric_value(text)), text);
  }
}

TEST(AmountsTest, AnAmountIsStoredWholeOrNotAtAll) {
  Text<7> field;
  EXPECT_TRUE(store_amount(field, -999.99));
  EXPECT_FALSE(store_amount(field, -1000.0));
  // Rounds to 10000.00, eight characters, though 9999.99 would still fit.
  EXPECT_FALSE(store_amount(field, 9999.999));
  EXPECT_FALSE(store_amount(field, HUGE_VAL));
  EXPECT_FALSE(store_amount(field, "OVER"));
  EXPECT_EQ(field.view(), "-999.99");
  // A value that rounds to zero loses its sign here, unlike in fn_format_amount(), which gives
  // -0.00.
  EXPECT_TRUE(store_amount(field, -0.001));
  EXPECT_EQ(field.view(), "   0.00");
}

}  // namespace
}  // namespace zemlo
