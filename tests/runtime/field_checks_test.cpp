/*
 * Checks how typed text becomes the stored form of a field, or is refused, and how a value is held
 * against a field's limits. One table drives check_field_value through several field definitions,
 * and single calls cover is_within_bounds.
 */
#include "runtime/field_checks.h"

#include <gtest/gtest.h>

namespace zemlo {
namespace {

TEST(FieldChecksTest, ValuesAreNormalisedButNeverRoundedOrCut) {
  // Gives all the definitions a width of seven. "10000" is refused for amount because "10000.00"
  // would need eight.
  Text<7> bytes;
  const FieldDefinition amount{
      .value = bytes, .type = FIELD_NUMBER, .decimals = 2, .right_justify = true};
  const FieldDefinition account{
      .value = bytes, .type = FIELD_NUMBER, .decimals = 2, .zero_fill = true};
  const FieldDefinition count{.value = bytes, .type = FIELD_NUMBER, .zero_fill = true};
  const FieldDefinition floating{.value = bytes, .type = FIELD_NUMBER, .decimals = -1};
  // With both flags set, the content decides: "42" is all digits and gets zeros, "4A" gets blanks.
  const FieldDefinition code{.value = bytes, .zero_fill = true, .right_justify = true};
  const struct {
    const FieldDefinition& field;
    const char* typed;
    const char* stored;
  } cases[] = {
      {amount, "12", "  12.00"},      {amount, " -.5 ", "  -0.50"}, {amount, "-0", "   0.00"},
      {amount, "0009999", "9999.00"}, {amount, "  ", "       "},    {amount, "10000", "refused"},
      {amount, "1.005", "refused"},   {amount, "1,000", "refused"}, {amount, "1 2", "refused"},
      {amount, "-", "refused"},       {amount, "1.2.", "refused"},  {account, "410", "0410.00"},
      {count, "-12", "-000012"},      {count, "1.5", "refused"},    {floating, "1.250", "1.250  "},
      {floating, "3", "3.0    "},     {code, "42", "0000042"},      {code, "4A", "     4A"},
  };
  for (const auto& [field, typed, stored] : cases) {
    EXPECT_EQ(check_field_value(field, typed).value_or("refused"), stored) << typed;
  }
}

// A numeric minimum without a maximum is not applied, so -5 passes. With a maximum, an absent
// minimum still keeps out -1. Text compares by character, which puts "9" above "10", and its
// minimum holds alone.
TEST(FieldChecksTest, NumbersAreBoundedAsNumbersAndOnlyWithAMaximum) {
  EXPECT_TRUE(is_within_bounds({.type = FIELD_NUMBER, .minimum = "1"}, "-5"));
  EXPECT_TRUE(is_within_bounds({.type = FIELD_NUMBER, .maximum = "10"}, "9"));
  EXPECT_FALSE(is_within_bounds({.type = FIELD_NUMBER, .maximum = "10"}, "-1"));
  EXPECT_FALSE(is_within_bounds({.maximum = "10"}, "9"));
  EXPECT_FALSE(is_within_bounds({.minimum = "B"}, "A"));
}

}  // namespace
}  // namespace zemlo
