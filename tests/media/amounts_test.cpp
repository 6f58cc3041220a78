/*
 * Checks the arithmetic behind media billing, from single sums up to finished client amounts.
 * Amounts are kept as decimal text; results are rounded to a given number of places, and one that
 * does not fit comes back as the word OVERFLOW. On top of that, the vendor's gross is split into
 * net and commission, and the billing type then decides the client's net, commission, markup and
 * rebate.
 */
#include <gtest/gtest.h>

#include "programs/media_billing/billing_amounts.h"
#include "programs/media_billing/decimal_text.h"

namespace zemlo {
namespace {

TEST(DecimalText, ComputesAndRoundsHalfAwayFromZero) {
  struct Case {
    const char* left;
    DecimalOperation operation;
    const char* right;
    const char* result;
    // Two places unless a case says otherwise; with none, the result also loses its point, as in
    // 1000.
    int decimals = 2;
  };
  // Blanks and a lone point count as zero. Halves go away from zero on both sides: 12.50 times
  // .0100 is 0.125 and gives 0.13, or -0.13 when negative, while 12.49 gives 0.12. The largest sum
  // that fits is 99999999999999.99. Decimals use up room too, so 1.00000000 times -1.00000000
  // overflows although its value is small.
  for (const Case& each : std::initializer_list<Case>{
           {"5", DECIMAL_ADD, "3", "8.00"},
           {"  0012.5 ", DECIMAL_ADD, "0.50", "13.00"},
           {"   ", DECIMAL_ADD, ".", "0.00"},
           {"100.00", DECIMAL_SUBTRACT, "150.00", "-50.00"},
           {"1.5", DECIMAL_SUBTRACT, "0.25", "1.25"},
           {"-0.5", DECIMAL_SUBTRACT, "", "-0.50"},
           {"1000.00", DECIMAL_SUBTRACT, "0.00", "1000", 0},
           {"15.00", DECIMAL_MULTIPLY, "12.3456", "185.18"},
           {"12.50", DECIMAL_MULTIPLY, ".0100", "0.13"},
           {"-12.50", DECIMAL_MULTIPLY, ".0100", "-0.13"},
           {"12.49", DECIMAL_MULTIPLY, ".0100", "0.12"},
           {"50.00", DECIMAL_MULTIPLY, ".0010", "0.05"},
           {"9999999.99", DECIMAL_MULTIPLY, ".9999", "9998999.99"},
           {"99999999999999.98", DECIMAL_ADD, ".01", "99999999999999.99"},
           {"99999999999999.99", DECIMAL_ADD, ".01", "OVERFLOW"},
           {"1.00000000", DECIMAL_MULTIPLY, "-1.00000000", "OVERFLOW"},
           {"9999999999", DECIMAL_MULTIPLY, "9999999999", "OVERFLOW"},
           {"99999999999999999999", DECIMAL_ADD, "1", "OVERFLOW"},
       }) {
    EXPECT_EQ(compute_decimal_text(each.left, each.right, each.operation, each.decimals),
              each.result)
        << each.left << " and " << each.right;
  }
}

// This turns a percentage into a factor: 15.00 becomes .1500. No digit is rounded off, a missing
// digit is filled with a zero as in .075, and no zero is written before the point.
TEST(DecimalText, ShiftsThePointAndKeepsEveryDigit) {
  for (const auto& [number, shifted] : {std::pair{"15.00", ".1500"},
                                        {"7.5", ".075"},
                                        {"  -3.00", "-.0300"},
                                        {"1000.00", "10.0000"},
                                        {"125", "1.25"},
                                        {"     ", ".00"}}) {
    EXPECT_EQ(shift_decimal_point_left(number, 2), shifted);
  }
}

TEST(BillingAmounts, EachBillingTypeComesOutToTheCent) {
  struct Case {
    const char* letter;
    const char* gross;
    const char* commission_percent;
    const char* markup_percent;
    // The four client amounts joined by bars. Nothing between two bars means that the field was
    // left blank, which is not the same as 0.00.
    const char* net_commission_markup_rebate;
  };
  // Type B bills a markup only for what it exceeds the commission: 20% of 1234.56 is 246.91, less
  // 185.18 leaves 61.73, while at 10% of 1000.00 the 100.00 is below the commission and gives
  // 0.00. Types C and R take the markup on the gross, 100.00, but O takes it on the net, 85.00. R
  // and O give the commission back as a rebate with the sign turned.
  for (const Case& each : std::initializer_list<Case>{
           {"N", "1000.00", "15.00", "10.00", "850.00|||"},
           {"x", "1000.00", "15.00", "10.00", "850.00|||"},
           {"G", "1000.00", "15.00", "10.00", "850.00|150.00|0.00|0.00"},
           {"G", "1000.00", "", "17.65", "1000.00|0.00|176.50|0.00"},
           {"C", "1000.00", "15.00", "10.00", "850.00|150.00|100.00|0.00"},
           {"B", "1000.00", "15.00", "10.00", "850.00|150.00|0.00|0.00"},
           {"B", "1234.56", "15.00", "20.00", "1049.38|185.18|61.73|0.00"},
           {"R", "1000.00", "15.00", "10.00", "850.00|150.00|100.00|-150.00"},
           {"R", "-0.10", "15.00", "1.00", "-0.08|-0.02|0.00|0.02"},
           {"O", "1000.00", "15.00", "10.00", "850.00|150.00|85.00|-150.00"},
       }) {
    MediaBillingRecord record{.markup_percent = each.markup_percent,
                              .vendor_gross = each.gross,
                              .commission_percent = each.commission_percent};
    // This step comes first because the rules below start from the net and the commission that it
    // works out.
    ASSERT_TRUE(compute_vendor_commission(record));
    ASSERT_TRUE(apply_billing_type_rules(record, billing_type_of({.billing_type = each.letter})));
    EXPECT_EQ(concat(trim(record.client_net), "|", trim(record.client_commission), "|",
                     trim(record.client_markup), "|", trim(record.client_rebate)),
              each.net_commission_markup_rebate)
        << each.letter;
  }
}

TEST(BillingAmounts, AClientBilledNothingStaysBilledNothing) {
  // A client net of zero is kept as a decision not to bill, so the vendor's 850.00 does not
  // replace it.
  MediaBillingRecord record{.vendor_net = "850.00", .discount_percent = "2", .client_net = "0.00"};
  ASSERT_TRUE(copy_vendor_net_to_client(record));
  EXPECT_EQ(record.client_net.number(), 0);

  record.client_net = "12.00";
  ASSERT_TRUE(copy_vendor_net_to_client(record));
  EXPECT_EQ(record.client_net.number(), 850);
  // Two percent of 850.00, set to the right in ten places.
  EXPECT_EQ(record.discount_amount.view(), "     17.00");
}

}  // namespace
}  // namespace zemlo
