/*
 * Feeds keys one by one to a calculator that starts with a figure, then checks its rounded result
 * and its display.
 */
#include "runtime/calculator.h"

#include <gtest/gtest.h>

namespace zemlo {
namespace {

TEST(CalculatorTest, WorksFromLeftToRightAndRoundsHalfCentsUp) {
  // All start from 10. "+2*3" gives (10 + 2) * 3 = 36, a first digit replaces the 10, and in
  // "+*2=" the later operator wins. "0-.001" must lose its minus sign when rounded. Division by
  // zero and too large a product give no result.
  const std::pair<std::string_view, const char*> cases[] = {
      {"", "10.00"},      {"7", "7.00"},
      {"+2*3", "36.00"},  {"-12.5", "-2.50"},
      {"1.005", "1.01"},  {"2.01/2", "1.01"},
      {"0-.001", "0.00"}, {"+*2=", "20.00"},
      {"/0", "none"},     {"*999999999999", "none"},
  };
  for (const auto& [keys, result] : cases) {
    Calculator calculator(10);
    for (const char key : keys) EXPECT_TRUE(calculator.press(key_of(key))) << keys;
    EXPECT_EQ(calculator.result(2).value_or("none"), result) << keys;
  }
}

TEST(CalculatorTest, ALargeTotalShowsNoDigitsThatWereNeverThere) {
  EXPECT_EQ(Calculator(2'000'000'000).display(), "2000000000");
  EXPECT_EQ(Calculator(-999'999'999'999.99).display(), "-999999999999.99");
  EXPECT_EQ(Calculator(2.0 / 3).display(), "0.666667");
}

}  // namespace
}  // namespace zemlo
