/*
 * Checks the two functions that work out invoice payments from posted invoices. payment_in_full
 * takes an invoice and a day given as month, day and year, and returns the figures that bring the
 * balance to zero, or nothing when they do not fit. holds_figures_of tells whether a payment still
 * agrees with its invoice, comparing values rather than spelling.
 */
#include "programs/payments/payment_figures.h"

#include "tests/support/program_test.h"

namespace zemlo {
namespace {

TEST(PaymentFiguresTest, OffersTheDiscountWhileItIsOpen) {
  struct Case {
    const char* amount;
    const char* balance;
    const char* discount_date;
    const char* discount;
    const char* to_pay;
  };
  for (const Case& each : {
           // Two percent of the invoice amount, not of the balance, gives 10.00, so a balance of
           // 4.00 leaves -6.00 to pay. The discount is still open on its last day, and dates
           // compare by year first: 010127 is open and 123125 is past. A zero balance or a
           // negative amount earns none.
           Case{"500.00", "500.00", "031526", "10.00", "490.00"},
           {"500.00", "500.00", "010127", "10.00", "490.00"},
           {"500.00", "500.00", "031426", "0.00", "500.00"},
           {"500.00", "500.00", "123125", "0.00", "500.00"},
           {"500.00", "500.00", "", "0.00", "500.00"},
           {"500.00", "4.00", "031526", "10.00", "-6.00"},
           {"500.00", "0.00", "031526", "0.00", "0.00"},
           {"-80.00", "-80.00", "031526", "0.00", "-80.00"},
           {"-80.00", "20.00", "031526", "0.00", "20.00"},
           {"0.75", "0.75", "031526", "0.01", "0.74"},  // an exact half cent goes down
       }) {
    SCOPED_TRACE(concat(each.amount, " ", each.balance, " ", each.discount_date));
    const PostedInvoiceRecord invoice{
        .terms = {.discount_percent = "2.00",
                  .discount_date = record_from<Date>(each.discount_date)},
        .amount = each.amount,
        .balance = each.balance};
    const InvoicePaymentRecord payment = payment_in_full(invoice, {"03", "15", "26"}).value();
    EXPECT_EQ(trim(payment.discount_taken), each.discount);
    EXPECT_EQ(trim(payment.amount_to_pay), each.to_pay);
    EXPECT_EQ(trim(payment.total_to_apply), each.balance);
    EXPECT_EQ(trim(payment.ending_balance), "0.00");
  }
}

TEST(PaymentFiguresTest, MakesNoPaymentOfABalanceThatDoesNotFit) {
  // With a point and cents, eleven digits grow to fourteen characters, so no payment comes back
  // instead of one with a cut figure.
  EXPECT_FALSE(payment_in_full({.balance = "99999999999"}, {"03", "15", "26"}).has_value());
}

// A blank date part is no number, so it equals only a blank one.
TEST(PaymentFiguresTest, TakesFiguresByWhatTheySay) {
  struct Case {
    const char* payment_day;
    const char* invoice_day;
    const char* invoice_balance;
    bool holds;
  };
  for (const Case& each : {
           Case{"05", " 5", "100.00", true},
           {"05", "5", "     100.00", true},
           {"  ", "  ", "100", true},
           {"  ", "00", "100.00", false},
           {"05", "06", "100.00", false},
           {"05", "05", "100.01", false},
       }) {
    SCOPED_TRACE(concat(each.payment_day, "|", each.invoice_day, "|", each.invoice_balance));
    // Month and year are left unset on both sides, so they agree and only the day and balance
    // decide.
    const InvoicePaymentRecord payment{.discount_date = {.day = each.payment_day},
                                       .balance = "     100.00"};
    const PostedInvoiceRecord invoice{.terms = {.discount_date = {.day = each.invoice_day}},
                                      .balance = each.invoice_balance};
    EXPECT_EQ(holds_figures_of(payment, invoice), each.holds);
  }
}

}  // namespace
}  // namespace zemlo
