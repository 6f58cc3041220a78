/*
 * Plays a clerk at the invoice payment form and checks what the screen says and what reaches the
 * files. The tests press keys, read the fields, the messages and the beeps, and then compare the
 * stored payments, often byte by byte. Other workstations are played in two ways: by rewriting the
 * invoice between two keystrokes, or by answering the program's read of it inside the write's
 * transaction. Tests that loop over cases share one installation, so each case has to leave the
 * form with Esc, put the invoice back and remove its payment before the next one begins.
 */
#include "programs/payments/invoice_payment.h"

#include <functional>

#include "tests/support/program_test.h"

namespace zemlo {
namespace {

// What another workstation, or a check being posted, does to an invoice's figures.
using Rewrite = void (*)(PostedInvoiceRecord&);
// The discount is reckoned from the amount and not from the balance, so A-7001 keeps its 10.00 and
// the amount to pay falls from 490.00 to 290.00.
void lower_balance(PostedInvoiceRecord& invoice) { invoice.balance = "     300.00"; }
// The discount of 2 percent falls from 10.00 to 9.00 while the balance stays at 500.00, so the
// amount to pay rises to 491.00.
void lower_amount(PostedInvoiceRecord& invoice) { invoice.amount = "     450.00"; }
// Changes no amount of money, yet the payment stores the due date, so this counts as a change of
// the invoice too.
void move_due_date(PostedInvoiceRecord& invoice) { invoice.terms.due_date.day = "20"; }
// The same figures as another program may write them.
void write_otherwise(PostedInvoiceRecord& invoice) {
  // The usual forms are right-aligned with two decimals, and months with a leading zero. A
  // comparison of bytes would see a change here; a comparison of values must not.
  invoice.balance = "500.0";
  invoice.terms.invoice_date.month = " 3";
  invoice.terms.due_date.month = "4";
}
// Lets the loop over rewrites also cover an invoice that is written back just as it was.
void leave_as_is(PostedInvoiceRecord& /*invoice*/) {}

class InvoicePaymentTest : public ProgramTest {
 protected:
  // Puts each test at the top level, where F1 begins an Add, F4 and then F9 bring up a stored
  // payment, F2 changes the one shown and F3 deletes it.
  void SetUp() override { clerk.start<InvoicePayment>(); }

  // Leaving the invoice number is what makes the program look the invoice up and fill in the
  // payment, so the vendor has to be there first.
  void name_invoice(std::string_view vendor, std::string_view invoice) {
    clerk.fill("vendor_code", vendor).fill("invoice_number", invoice);
  }

  // Begins and ends at the top level.
  void add_payment(std::string_view vendor, std::string_view invoice, std::string_view amount) {
    clerk.press(F1);
    name_invoice(vendor, invoice);
    // Leaving the current period, the last field, stores the payment; Esc then leaves the form for
    // the next one.
    clerk.fill("amount_to_pay", amount).fill("current_period", "Y").press(ESC);
  }

  // The expectation alone would let the test run on, so at() throws when there is no payment at
  // all, instead of reading past the end.
  InvoicePaymentRecord only_payment() {
    const std::vector<InvoicePaymentRecord> payments = stored<InvoicePaymentRecord>();
    EXPECT_THAT(payments, SizeIs(1));
    return payments.at(0);
  }

  // Types 250.00 to pay and Y, but does not leave the current period, in a new payment of ACME
  // A-7001 or in a Change of one. Gives the payments as stored before that typing.
  std::vector<std::string> type_payment_of_a_7001(bool is_change) {
    if (is_change) {
      add_payment("ACME", "A-7001", "300");
      // A byte that this program leaves as it finds it.
      installation.change_each<InvoicePaymentRecord>([](InvoicePaymentRecord& payment) {
        // The later comparisons can thus tell a payment that was changed in place from one that
        // was built anew, which would have lost the K.
        payment.unused_249 = "K";
        return true;
      });
      clerk.press(F4, F9, F2);
    } else {
      clerk.press(F1);
      name_invoice("ACME", "A-7001");
    }
    // Taken after the old payment is on file and before the new typing, so equality later means
    // that nothing was written. In an Add the list is empty.
    std::vector<std::string> before = stored_images();
    // Ctrl-U empties the period first, because in a Change it already holds the stored Y. The
    // field is not left, as that would save the payment.
    clerk.fill("amount_to_pay", "250").go_to("current_period").press(CTRL_U).type("Y");
    return before;
  }

  // Saves with F9 while `answer` stands for each read of the invoice in the write's transaction, as
  // another workstation's change at that instant would. Gives the number of those reads.
  int save_as_the_write_reads_the_invoice(
      const std::function<FileStatus(const FileCallBlock&)>& answer) {
    int looks = 0;
    clerk.records.interfere = [&](const FileCallBlock& call) -> std::optional<FileStatus> {
      // Calls on other files, and the look that the save takes before its transaction, go through
      // to the real files. Only the read between the start and the end of the transaction gets the
      // made-up answer.
      if (call.file_name != "APMASTER" || !clerk.records.in_transaction()) return std::nullopt;
      ++looks;
      return answer(call);
    };
    clerk.press(F9);
    // Must be cleared before the return: the function refers to the local count and to the
    // caller's answer, and later keys have to read the real file again.
    clerk.records.interfere = nullptr;
    return looks;
  }

  // Copies the bytes of every stored payment, so that a comparison also covers the fields that the
  // form does not show.
  std::vector<std::string> stored_images() {
    std::vector<std::string> images;
    for (const InvoicePaymentRecord& payment : stored<InvoicePaymentRecord>()) {
      images.emplace_back(image_of(payment));
    }
    return images;
  }

  // Only gives back a changed copy; the caller decides when to put it on file. It starts from the
  // invoice as stored at the moment, so an earlier case must have put the usual one back.
  PostedInvoiceRecord a_7001_rewritten(Rewrite rewrite) {
    PostedInvoiceRecord invoice = installation.find<PostedInvoiceRecord>("ACME", "A-7001");
    rewrite(invoice);
    return invoice;
  }

  // The figures of the one payment that come from the invoice or follow from it.
  std::string stored_figures() {
    // With a balance of 300.00, 250.00 to pay and 10.00 of discount, the result is the due date,
    // 500.00, 300.00 and an ending balance of 40.00, each in its stored width.
    const InvoicePaymentRecord payment = only_payment();
    return concat(image_of(payment.due_date), payment.invoice_amount, payment.balance,
                  payment.ending_balance);
  }

  // DESK D-312, a credit note of -100.00 that is still to be taken in full.
  void put_credit_note() {
    // Borrows all other fields from D-310; the new number makes it a record of its own, so D-310
    // stays as it was. Balance and amount are equal, as nothing has been taken yet.
    PostedInvoiceRecord credit = installation.find<PostedInvoiceRecord>("DESK", "D-310");
    credit.invoice_number = "D-312";
    credit.amount = credit.balance = "    -100.00";
    installation.put(credit);
  }

  // The three ways in which an invoice stops being payable. The first two leave nothing to pay,
  // the third leaves figures that the payment cannot hold.
  enum class Fate { CANCELLED, REMOVED, TOO_LARGE };

  // What another workstation does to the invoice.
  void befall(PostedInvoiceRecord invoice, Fate fate) {
    // The invoice comes in by value, so the caller's copy stays as it was and can be put back
    // afterwards. A removed invoice returns early, or the put at the end would bring it back.
    switch (fate) {
      case Fate::REMOVED:
        installation.remove<PostedInvoiceRecord>(invoice.vendor_code, invoice.invoice_number);
        return;
      case Fate::CANCELLED: invoice.status = "C"; break;
      case Fate::TOO_LARGE:
        // A discount still open, so large that the amount to pay left would not fit.
        invoice.terms.discount_date =
            installation.find<PostedInvoiceRecord>("ACME", "A-7001").terms.discount_date;
        // The discount comes to 99989999.99, and 1.00 less that is -99989998.99. This takes 12
        // characters, one more than the 11 of the field for the amount to pay.
        invoice.terms.discount_percent = "99.99";
        invoice.amount = "99999999.99";
        invoice.balance = "       1.00";
        break;
    }
    installation.put(invoice);
  }

  // Where the program says that the invoice cannot be paid.
  std::string told(Fate fate) {
    // An invoice that is not found is reported beside its number on row 5, the other two on the
    // message row, so a check of one fixed place would miss a case.
    return fate == Fate::REMOVED ? clerk.text_at({5, 52}, 28) : clerk.row(25);
  }
  static std::string_view telling(Fate fate) {
    switch (fate) {
      case Fate::CANCELLED: return "Invoice record has been cancelled.";
      case Fate::REMOVED: return "*** INVOICE NOT FOUND ***";
      case Fate::TOO_LARGE: break;
    }
    return "The payment's figures would not fit in their fields.";
  }
};

// The second start is given a different return program, and Esc still goes to the menu, so the
// program does not follow that field when it ends.
TEST_F(InvoicePaymentTest, ShowsItsFormListsVendorsAndLeavesToTheMenu) {
  EXPECT_TRUE(form_is_sound(clerk));
  EXPECT_THAT(clerk.row(1), HasSubstr("INVOICE PAYMENT RECORD"));
  EXPECT_THAT(clerk.press(F1, F2).screen_text(), HasSubstr("Harbor Gazette"));

  clerk.handover.return_program = "ELSEWHERE";
  clerk.start<InvoicePayment>().press(ESC);
  EXPECT_EQ(clerk.launcher.started, "QUENTARO");
}

// The codes typed in small letters are stored in capitals, and one read of the invoice is enough
// to fill in everything. F9 runs ahead but stops at the current period, which has no value to
// start from and has to come from the clerk.
TEST_F(InvoicePaymentTest, PaysAnInvoiceInFullLessItsDiscount) {
  clerk.press(F1);
  name_invoice("acme", "a-7001");
  EXPECT_EQ(clerk.records.take_reads("APMASTER"), 1);
  EXPECT_EQ(clerk.text_at({14, 40}, 8), "03-23-26");
  clerk.press(F9);
  EXPECT_EQ(clerk.field_in_hand(), "current_period");
  clerk.fill("current_period", "n");

  // After the invoice, due and discount dates come the amount 500.00, the balance 500.00, 490.00
  // to pay, 10.00 of discount, the total of 500.00 and the ending balance of 0.00.
  EXPECT_EQ(image_of(only_payment()),
            fit("ACMEAcme Printing", 104) + "A-7001    Planting guide    031326041226032326" +
                "     500.00     500.00     490.00      10.00     500.00       0.00" +
                "                    1             N");
}

// D-310 exists, but under DESK, so the lookup has to take vendor and number together. The three
// beeps are for the vendor NONE, for the number, and for Enter on that same number again. A good
// number wipes the text beside the field.
TEST_F(InvoicePaymentTest, RefusesAnUnknownVendorOrInvoice) {
  clerk.press(F1).fill("vendor_code", "NONE");
  EXPECT_EQ(clerk.field_in_hand(), "vendor_code");
  name_invoice("ACME", "D-310");
  clerk.press(ENTER);
  EXPECT_EQ(clerk.field_in_hand(), "invoice_number");
  EXPECT_EQ(clerk.text_at({5, 52}, 28), "*** INVOICE NOT FOUND ***");
  EXPECT_EQ(clerk.beeps(), 3);

  clerk.fill("invoice_number", "A-6950");
  EXPECT_EQ(clerk.text_at({5, 52}, 28), "");
}

TEST_F(InvoicePaymentTest, TotalsFollowAndStopAnOverpayment) {
  clerk.press(F1);
  name_invoice("ACME", "A-7001");
  // The amount to pay stays at 490.00, so the total becomes 515.00 and the ending balance 500.00 -
  // 515.00 = -15.00, where F9 stops.
  clerk.fill("discount_taken", "25").press(F9);
  EXPECT_EQ(clerk.field_in_hand(), "ending_balance");
  EXPECT_EQ(clerk.value("ending_balance"), "-15.00");

  // Fits its own field, but with the discount of 25.00 the total would be 100000024.99, which does
  // not. The refusal therefore comes at the amount, before the totals are filled in.
  clerk.press(UP, UP).fill("amount_to_pay", "99999999.99");
  EXPECT_EQ(clerk.field_in_hand(), "amount_to_pay");
  EXPECT_THAT(clerk.row(25), HasSubstr("The payment's figures would not fit in their fields."));
  clerk.press(CTRL_HOME).fill("amount_to_pay", "100");
  EXPECT_EQ(clerk.text_at({20, 40}, 11), "     125.00");
  EXPECT_EQ(clerk.text_at({21, 40}, 11), "     375.00");
}

TEST_F(InvoicePaymentTest, RefusesTypedTotalsThatDisagreeAndSaysWhatTheyMustBe) {
  struct Case {
    const char* amount;
    const char* total;
    const char* ending;
    const char* refused_at;
    const char* message;
  };
  // In the first case the total agrees with its parts, 900 + 10, but is more than the balance. In
  // the second it should be 300 + 10. In the third the total is right and the ending balance is
  // off by one cent from 500.00 - 310.00.
  for (const Case& each : {
           Case{"900", "910", "0", "ending_balance", "Total to apply may be at most 500.00."},
           {"300", "400", "", "total_to_apply", "Total to apply must be 310.00."},
           {"300", "310", "190.01", "ending_balance", "Ending balance must be 190.00."},
       }) {
    SCOPED_TRACE(concat(each.amount, " ", each.total, " ", each.ending));
    clerk.press(F1);
    name_invoice("ACME", "A-7001");
    clerk.fill("amount_to_pay", each.amount).fill("total_to_apply", each.total);
    if (*each.ending != 0) clerk.fill("ending_balance", each.ending);
    clerk.press(F9);
    EXPECT_EQ(clerk.field_in_hand(), each.refused_at);
    EXPECT_THAT(clerk.row(25), HasSubstr(each.message));
    clerk.press(ESC);
  }
  EXPECT_THAT(stored<InvoicePaymentRecord>(), IsEmpty());

  clerk.press(F1);
  name_invoice("ACME", "A-7001");
  // Typed totals that agree are taken and stored, so typing over a figure is not refused as such.
  clerk.fill("amount_to_pay", "300").fill("total_to_apply", "310").fill("ending_balance", "190");
  clerk.fill("current_period", "Y");
  const InvoicePaymentRecord payment = only_payment();
  EXPECT_EQ(concat(payment.amount_to_pay, payment.discount_taken, payment.total_to_apply,
                   payment.ending_balance),
            "     300.00      10.00     310.00     190.00");
}

// Taking the credit is a negative payment, so its ending balance stays at or below zero.
TEST_F(InvoicePaymentTest, TakesPartOfACreditNoteButNeverMoreThanItHolds) {
  put_credit_note();

  clerk.press(F1);
  name_invoice("DESK", "D-312");
  // -100.00 less -120.00 leaves 20.00. For a credit note an ending balance above zero is the
  // overpayment, and typing 0 over it does not hide that.
  clerk.fill("amount_to_pay", "-120").press(F9);
  EXPECT_EQ(clerk.field_in_hand(), "ending_balance");
  EXPECT_EQ(clerk.value("ending_balance"), "20.00");
  clerk.fill("ending_balance", "0");
  EXPECT_EQ(clerk.field_in_hand(), "ending_balance");
  EXPECT_THAT(clerk.row(25), HasSubstr("Total to apply may be at least -100.00."));
  clerk.press(ESC);
  EXPECT_THAT(stored<InvoicePaymentRecord>(), IsEmpty());

  add_payment("DESK", "D-312", "-20");
  const auto figures = [this] {
    const InvoicePaymentRecord payment = only_payment();
    return concat(payment.amount_to_pay, payment.total_to_apply, payment.ending_balance);
  };
  EXPECT_EQ(figures(), "     -20.00     -20.00     -80.00");
  // The ending balance is -100.00 + 30.00 = -70.00. A Change reckons from the invoice's balance
  // again and not from the -80.00 that the first version of the payment left.
  clerk.press(F4, F9, F2).fill("amount_to_pay", "-30").press(F9);
  EXPECT_EQ(figures(), "     -30.00     -30.00     -70.00");

  // An invoice's balance is bounded the other way again.
  clerk.press(ESC, F1);
  // The bound must not stay turned round after a credit note: 490.00 + 25.00 against 500.00 gives
  // -15.00, which is refused here though it would do for a credit.
  name_invoice("ACME", "A-7001");
  clerk.fill("discount_taken", "25").press(F9);
  EXPECT_EQ(clerk.field_in_hand(), "ending_balance");
}

// The cancelled invoice is refused at its number and its figures never reach the form, as the
// empty balance shows. The held one goes through to a stored payment.
TEST_F(InvoicePaymentTest, RefusesACancelledInvoiceButPaysAHeldOne) {
  clerk.press(F1);
  name_invoice("DESK", "D-311");
  EXPECT_EQ(clerk.field_in_hand(), "invoice_number");
  EXPECT_THAT(clerk.row(25), HasSubstr("Invoice record has been cancelled."));
  EXPECT_EQ(clerk.value("balance"), "");

  clerk.press(CTRL_HOME);
  name_invoice("WAVE", "W-88");
  clerk.press(F9).fill("current_period", "Y");
  EXPECT_EQ(only_payment().balance, "     425.00");
}

// The form's own checks refuse these before the program's rules see them, and still say why.
TEST_F(InvoicePaymentTest, SaysWhyEachRefusedFigureIsRefused) {
  put_credit_note();
  struct Case {
    const char* vendor;
    const char* invoice;
    const char* amount;  // typed first, unless empty
    const char* field;
    const char* typed;
    Key leaving;
    const char* refused_at;
    const char* message;
  };
  // The new A-7001 payment starts with 490.00 to pay, 10.00 of discount, a total of 500.00 and an
  // ending balance of 0.00, and the messages follow from these. Thus 0.001 is refused and not
  // rounded to 0.00. An amount of 900 is good in its own field, so F9 gets as far as the ending
  // balance.
  for (const Case& each : {
           Case{"ACME", "A-7001", "", "ending_balance", "-5", ENTER, "ending_balance",
                "Ending balance must be 0.00."},
           {"ACME", "A-7001", "", "ending_balance", "0.001", F9, "ending_balance",
            "Ending balance must be 0.00."},
           {"ACME", "A-7001", "", "total_to_apply", "500.001", ENTER, "total_to_apply",
            "Total to apply must be 500.00."},
           {"ACME", "A-7001", "", "amount_to_pay", "900", F9, "ending_balance",
            "Total to apply may be at most 500.00."},
           {"ACME", "A-7001", "", "amount_to_pay", "123456789", ENTER, "amount_to_pay",
            "123456789 does not fit in the field."},
           {"ACME", "A-7001", "", "total_to_apply", "123456789", F9, "total_to_apply",
            "123456789 does not fit in the field."},
           {"ACME", "A-7001", "", "amount_to_pay", "4.999", F9, "amount_to_pay",
            "Amount to pay has 2 decimals at most."},
           {"ACME", "A-7001", "", "amount_to_pay", "4,99", ENTER, "amount_to_pay",
            "Amount to pay must be a number."},
           {"ACME", "A-7001", "", "discount_taken", "-1", ENTER, "discount_taken",
            "Discount taken must be from 0 to 99999999.99."},
           {"DESK", "D-312", "-20", "ending_balance", "5", ENTER, "ending_balance",
            "Ending balance must be -80.00."},
           {"DESK", "D-312", "", "amount_to_pay", "-120", F9, "ending_balance",
            "Total to apply may be at least -100.00."},
       }) {
    SCOPED_TRACE(concat(each.invoice, " ", each.field, " ", each.typed));
    clerk.press(F1);
    name_invoice(each.vendor, each.invoice);
    if (*each.amount != 0) clerk.fill("amount_to_pay", each.amount);
    // Reading the count also starts it afresh, so the check below sees only the beep of the
    // refused figure and none from filling in the form.
    clerk.beeps();
    // The steps are taken one by one because the case chooses the key that leaves the field: Enter
    // tries this field alone, F9 goes on through those behind it.
    clerk.go_to(each.field).press(CTRL_U).type(each.typed).press(each.leaving);
    EXPECT_EQ(clerk.field_in_hand(), each.refused_at);
    EXPECT_THAT(clerk.row(25), HasSubstr(each.message));
    EXPECT_EQ(clerk.beeps(), 1);
    clerk.press(ESC);
  }
  EXPECT_THAT(stored<InvoicePaymentRecord>(), IsEmpty());

  add_payment("ACME", "A-7001", "490");
  const InvoicePaymentRecord payment = only_payment();
  // The same rule holds in a Change, and Esc after the refusal leaves the stored payment byte for
  // byte as it was.
  clerk.press(F4, F9, F2).fill("ending_balance", "-5");
  EXPECT_EQ(clerk.field_in_hand(), "ending_balance");
  EXPECT_THAT(clerk.row(25), HasSubstr("Ending balance must be 0.00."));
  clerk.press(ESC);
  EXPECT_EQ(image_of(only_payment()), image_of(payment));
}

// Another workstation cancels or removes the invoice after its number has been read.
TEST_F(InvoicePaymentTest, SavesNoPaymentAgainstAnInvoiceThatCannotBePaidAnyMore) {
  const PostedInvoiceRecord invoice = installation.find<PostedInvoiceRecord>("ACME", "A-7001");
  struct Case {
    bool is_change;
    Fate fate;
    Key saving;
  };
  for (const Case& each : {Case{false, Fate::CANCELLED, F9},
                           {false, Fate::REMOVED, ENTER},
                           {true, Fate::CANCELLED, ENTER},
                           {true, Fate::REMOVED, F9}}) {
    SCOPED_TRACE(concat(each.is_change ? "Change " : "Add ", telling(each.fate)));
    const std::vector<std::string> before = type_payment_of_a_7001(each.is_change);
    clerk.press(UP);
    befall(invoice, each.fate);
    clerk.beeps();
    // The Up above went back one field from the current period. The first Enter returns to it and
    // the second leaves this last field, which saves just as F9 does.
    each.saving == F9 ? clerk.press(F9) : clerk.press(ENTER, ENTER);

    EXPECT_EQ(clerk.field_in_hand(), "invoice_number");
    EXPECT_THAT(told(each.fate), HasSubstr(telling(each.fate)));
    EXPECT_EQ(clerk.beeps(), 1);
    EXPECT_EQ(clerk.value("amount_to_pay") + clerk.value("current_period"), "250.00Y");
    // The refusal came before any write: no payment was added and the changed one still has its
    // 300.00.
    EXPECT_EQ(stored_images(), before);

    // In Add the invoice is read again from here; in Change the save looks at it again.
    clerk.press(ENTER);
    if (each.is_change) {
      EXPECT_EQ(clerk.field_in_hand(), "discount_taken");
      clerk.press(F9);
    }
    EXPECT_EQ(clerk.field_in_hand(), "invoice_number");
    EXPECT_EQ(stored_images(), before);

    clerk.press(ESC);
    installation.put(invoice);
    // Only a Change has left a payment on file; in an Add both saves were refused.
    if (each.is_change) installation.remove<InvoicePaymentRecord>("ACME", "A-7001");
  }
}

// The last look at the invoice shares the write's transaction, so no other workstation can cancel
// the invoice in between. An invoice cancelled or gone at that instant leaves the files as they
// were, and the form as the clerk typed it, in a Change as in an Add.
TEST_F(InvoicePaymentTest, LooksAtTheInvoiceOnceMoreInTheTransactionThatWritesThePayment) {
  // A made-up copy for the answer below. The invoice on file is never touched in this test, so no
  // case has to put it back.
  PostedInvoiceRecord cancelled = installation.find<PostedInvoiceRecord>("ACME", "A-7001");
  cancelled.status = "C";
  struct Case {
    bool is_change;
    Fate fate;
  };
  for (const Case& each : {Case{false, Fate::REMOVED},
                           {false, Fate::CANCELLED},
                           {true, Fate::REMOVED},
                           {true, Fate::CANCELLED}}) {
    SCOPED_TRACE(concat(each.is_change ? "Change " : "Add ", telling(each.fate)));
    const std::vector<std::string> before = type_payment_of_a_7001(each.is_change);

    // Exactly one read must fall inside the transaction. With none, a cancellation just before the
    // write would go unseen. The answer takes the place of the file's: either a status of not
    // found, or success with the cancelled record in the caller's buffer.
    EXPECT_EQ(save_as_the_write_reads_the_invoice([&](const FileCallBlock& call) {
                if (each.fate == Fate::REMOVED) return STATUS_NOT_FOUND;
                std::ranges::copy(image_of(cancelled), call.record_buffer.begin());
                return STATUS_SUCCESS;
              }),
              1);
    EXPECT_THAT(clerk.row(25),
                HasSubstr("The record was changed or deleted elsewhere (status 1)."));
    EXPECT_EQ(stored_images(), before);
    // The first Esc only puts the message away and shows the form again with what was typed. The
    // second, after the checks, leaves the form.
    clerk.press(ESC);
    EXPECT_EQ(clerk.field_in_hand(), "vendor_code");
    EXPECT_EQ(clerk.value("amount_to_pay") + clerk.value("current_period"), "250.00Y");
    clerk.press(ESC);
    if (each.is_change) installation.remove<InvoicePaymentRecord>("ACME", "A-7001");
  }
}

// Another workstation changes the invoice's figures after its number has been read. Figures that
// only look otherwise are no change.
TEST_F(InvoicePaymentTest, SavesNoPaymentWithFiguresThatItsInvoiceNoLongerHas) {
  const PostedInvoiceRecord invoice = installation.find<PostedInvoiceRecord>("ACME", "A-7001");
  struct Case {
    bool is_change;
    Key saving;
    Rewrite rewrite;
    const char* refilled;  // discount, amount to pay and the current period emptied; nothing
                           // when saved as typed
    const char* stored;    // after 250.00 to pay
  };
  // The stored figures follow from 250.00 to pay and the discount: 300.00 - 260.00 = 40.00, 500.00
  // - 260.00 = 240.00 and, with 2 percent of 450.00, 500.00 - 259.00 = 241.00. The moved due date
  // leaves the money alone but still stops the save.
  for (const Case& each : {
           Case{false, F9, lower_balance, "10.00 290.00",
                "041226     500.00     300.00      40.00"},
           {true, ENTER, lower_balance, "10.00 290.00", "041226     500.00     300.00      40.00"},
           {false, ENTER, move_due_date, "10.00 490.00", "042026     500.00     500.00     240.00"},
           {true, F9, lower_amount, "9.00 491.00", "041226     450.00     500.00     241.00"},
           {false, F9, write_otherwise, nullptr, "041226     500.00     500.00     240.00"},
           {true, ENTER, write_otherwise, nullptr, "041226     500.00     500.00     240.00"},
       }) {
    SCOPED_TRACE(concat(each.is_change ? "Change " : "Add ", each.stored));
    const std::vector<std::string> before = type_payment_of_a_7001(each.is_change);
    clerk.press(UP);
    installation.put(a_7001_rewritten(each.rewrite));
    clerk.beeps();
    each.saving == F9 ? clerk.press(F9) : clerk.press(ENTER, ENTER);

    // A real change stops the first save and fills the form in again, so the amount and the
    // emptied period are typed once more and the second save goes through. In the other cases the
    // first save has already stored the payment.
    if (each.refilled != nullptr) {
      EXPECT_EQ(stored_images(), before);
      EXPECT_THAT(clerk.row(25), HasSubstr("The invoice has changed since it was read."));
      EXPECT_EQ(clerk.beeps(), 1);
      EXPECT_EQ(clerk.field_in_hand(), "discount_taken");
      EXPECT_EQ(concat(clerk.value("discount_taken"), " ", clerk.value("amount_to_pay"),
                       clerk.value("current_period")),
                each.refilled);
      clerk.fill("amount_to_pay", "250").fill("current_period", "Y");
    }
    EXPECT_EQ(stored_figures(), each.stored);
    // The refill of a Change must keep the bytes that the program does not use itself; a new
    // payment has none.
    EXPECT_EQ(only_payment().unused_249, each.is_change ? "K" : "");

    clerk.press(ESC);
    installation.put(invoice);
    installation.remove<InvoicePaymentRecord>("ACME", "A-7001");
  }
}

// In Add, the number passed again fills the payment in afresh only from changed figures, and then
// tells the clerk and stops at the discount, also when it was left with F9.
TEST_F(InvoicePaymentTest, TheSameNumberPassedAgainTakesTheInvoiceAsItIsNow) {
  const PostedInvoiceRecord invoice = installation.find<PostedInvoiceRecord>("ACME", "A-7001");
  struct Case {
    Rewrite rewrite;
    Key leaving;
    const char* balance_and_to_pay;
    int beeps;
  };
  for (const Case& each : {Case{leave_as_is, ENTER, "500.00 250.00", 0},
                           {write_otherwise, ENTER, "500.00 250.00", 0},
                           {lower_balance, ENTER, "300.00 290.00", 1},
                           {lower_balance, F9, "300.00 290.00", 1}}) {
    SCOPED_TRACE(concat(each.balance_and_to_pay, each.leaving == F9 ? " F9" : ""));
    clerk.press(F1);
    name_invoice("ACME", "A-7001");
    clerk.fill("amount_to_pay", "250").go_to("current_period").type("Y");
    installation.put(a_7001_rewritten(each.rewrite));
    clerk.beeps();
    // Ctrl-Home goes to the vendor, Enter passes it unchanged, and the last key leaves the number,
    // which reads the invoice again.
    clerk.press(CTRL_HOME, ENTER, each.leaving);
    EXPECT_EQ(clerk.beeps(), each.beeps);
    EXPECT_EQ(clerk.field_in_hand(), "discount_taken");
    // The message has to come exactly with the beep. An unchanged invoice, or one that is only
    // written differently, keeps the typed 250.00 without a word.
    EXPECT_EQ(clerk.row(25).find("The invoice has changed since it was read.") != std::string::npos,
              each.beeps > 0);
    EXPECT_EQ(concat(clerk.value("balance"), " ", clerk.value("amount_to_pay")),
              each.balance_and_to_pay);
    EXPECT_THAT(stored<InvoicePaymentRecord>(), IsEmpty());
    clerk.press(ESC);
    installation.put(invoice);
  }

  clerk.press(F1);
  name_invoice("ACME", "A-7001");
  // An invoice cancelled meanwhile is refused at the number in the same way as on the first
  // reading, although the form is already filled in.
  befall(invoice, Fate::CANCELLED);
  clerk.press(CTRL_HOME, ENTER, ENTER);
  EXPECT_EQ(clerk.field_in_hand(), "invoice_number");
  EXPECT_THAT(clerk.row(25), HasSubstr("Invoice record has been cancelled."));
}

// For a vendor that takes separate checks the clerk may type the payee, and the invoice filled in
// again keeps it, wherever that happens.
TEST_F(InvoicePaymentTest, AnInvoiceFilledInAgainKeepsThePayeeThatTheClerkTyped) {
  const PostedInvoiceRecord invoice = installation.find<PostedInvoiceRecord>("MISC", "M-1");
  PostedInvoiceRecord raised = invoice;
  raised.balance = "     150.00";
  enum class Refill { AT_THE_SAVE, IN_THE_WRITE, AT_THE_NUMBER };
  // The three places where a change can be found: the look that the save takes first, the read in
  // the write's transaction, and the number when it is passed again.
  for (const Refill refill : {Refill::AT_THE_SAVE, Refill::IN_THE_WRITE, Refill::AT_THE_NUMBER}) {
    SCOPED_TRACE(static_cast<int>(refill));
    clerk.press(F1);
    name_invoice("MISC", "M-1");
    clerk.fill("payee_name", "Jane Doe").fill("address", "12 Elm St").fill("amount_to_pay", "50");
    clerk.go_to("current_period").type("N");
    // Only the read in the transaction sees the new balance here; the save's first look still
    // finds the old one on file, or the refill would happen there.
    if (refill == Refill::IN_THE_WRITE) {
      save_as_the_write_reads_the_invoice([&](const FileCallBlock& call) {
        std::ranges::copy(image_of(raised), call.record_buffer.begin());
        return STATUS_SUCCESS;
      });
    }
    // Needed after the made-up answer as well: the second save reads the real file, and the old
    // balance there would count as yet another change.
    installation.put(raised);
    if (refill == Refill::AT_THE_SAVE) clerk.press(F9);
    if (refill == Refill::AT_THE_NUMBER) clerk.press(CTRL_HOME, ENTER, ENTER);

    EXPECT_THAT(clerk.row(25), HasSubstr("The invoice has changed since it was read."));
    EXPECT_EQ(clerk.field_in_hand(), "discount_taken");
    clerk.fill("amount_to_pay", "50").fill("current_period", "N");
    const InvoicePaymentRecord payment = only_payment();
    // Only the name and the first address line were typed. The second line still comes from the
    // invoice, so typing part of the payee does not empty the rest.
    EXPECT_EQ(concat(payment.payee.name, payment.payee.address[0], payment.payee.address[1]),
              concat(fit("Jane Doe", 25), fit("12 Elm St", 25), fit("Kingston, NY 12401", 25)));
    EXPECT_EQ(payment.balance, "     150.00");
    clerk.press(ESC);
    installation.put(invoice);
    installation.remove<InvoicePaymentRecord>("MISC", "M-1");
  }
}

// A payee that its check refuses stops the clerk after a refill, which goes no further than that,
// and so no payment is stored without one.
TEST_F(InvoicePaymentTest, ARefillStopsAtAKeptPayeeThatItsCheckRefuses) {
  const PostedInvoiceRecord invoice = installation.find<PostedInvoiceRecord>("MISC", "M-1");
  PostedInvoiceRecord lowered = invoice;
  lowered.balance = "      80.00";
  for (const Key leaving : {ENTER, F9}) {
    SCOPED_TRACE(leaving == F9 ? "F9" : "Enter");
    clerk.press(F1);
    name_invoice("MISC", "M-1");
    // Up leaves the field without its check, so the blanks stay in the form and the refill meets a
    // payee that cannot be accepted.
    clerk.go_to("payee_name").press(CTRL_U).type("   ").press(UP);
    EXPECT_EQ(clerk.field_in_hand(), "invoice_number");
    installation.put(lowered);
    clerk.beeps();
    clerk.press(leaving);
    // The refill would otherwise stop at the discount, but the payee comes before it in the form
    // and is refused first. The invoice's message is the one shown.
    EXPECT_EQ(clerk.field_in_hand(), "payee_name");
    EXPECT_EQ(clerk.beeps(), 1);
    EXPECT_THAT(clerk.row(25), HasSubstr("The invoice has changed since it was read."));

    // A second run must not slip past the payee. Nothing is stored until a name has been typed.
    clerk.press(F9);
    EXPECT_EQ(clerk.field_in_hand(), "payee_name");
    EXPECT_THAT(stored<InvoicePaymentRecord>(), IsEmpty());
    clerk.fill("payee_name", "Jane Doe").fill("current_period", "N");
    const InvoicePaymentRecord payment = only_payment();
    EXPECT_EQ(concat(payment.payee.name, payment.balance),
              concat(fit("Jane Doe", 25), "      80.00"));
    clerk.press(ESC);
    installation.remove<InvoicePaymentRecord>("MISC", "M-1");
    installation.put(invoice);
  }
}

// A save refused because the invoice could not be paid, or because its figures would not fit,
// leaves what the clerk typed. Once the invoice stands again, its number passed in Add reads it
// again and keeps all of that while its figures are the same; in Change the save looks at it.
TEST_F(InvoicePaymentTest, ARefusedSaveKeepsWhatTheClerkTypedForTheSameInvoice) {
  const PostedInvoiceRecord invoice = installation.find<PostedInvoiceRecord>("MISC", "M-1");
  PostedInvoiceRecord raised = invoice;
  raised.balance = "     150.00";
  // Stops short of leaving the last field, so the caller decides whether to save and from which
  // state.
  const auto type_payment_to_jane_doe = [this] {
    clerk.press(F1);
    name_invoice("MISC", "M-1");
    clerk.fill("payee_name", "Jane Doe").fill("address", "12 Elm St").fill("amount_to_pay", "40");
    clerk.go_to("current_period").press(CTRL_U).type("N");
  };
  struct Case {
    bool is_change;
    Fate fate;
    bool figures_change;  // when the invoice stands again
  };
  for (const Case& each : {Case{false, Fate::CANCELLED, false},
                           {false, Fate::REMOVED, true},
                           {false, Fate::TOO_LARGE, false},
                           {false, Fate::TOO_LARGE, true},
                           {true, Fate::CANCELLED, false},
                           {true, Fate::REMOVED, true},
                           {true, Fate::TOO_LARGE, false}}) {
    SCOPED_TRACE(concat(each.is_change ? "Change " : "Add ", telling(each.fate),
                        each.figures_change ? " changed" : ""));
    type_payment_to_jane_doe();
    if (each.is_change) {
      // Enter saves the payment, and the rest opens it again in a Change, standing at the same
      // field as in an Add so that the steps below fit both.
      clerk.press(ENTER, ESC, F4, F9, F2).go_to("current_period");
    }
    befall(invoice, each.fate);
    clerk.press(F9);
    EXPECT_EQ(clerk.field_in_hand(), "invoice_number");
    EXPECT_THAT(told(each.fate), HasSubstr(telling(each.fate)));

    installation.put(each.figures_change ? raised : invoice);
    // Throws away the reads counted so far, so that the check below counts only what passing the
    // number causes.
    clerk.records.take_reads("APMASTER");
    clerk.beeps();
    clerk.press(ENTER);
    // In a Change the number is still the payment's own and is passed without a look, so a changed
    // invoice comes to light only at the F9 below.
    EXPECT_EQ(clerk.records.take_reads("APMASTER"), each.is_change ? 0 : 1);
    // With changed figures an Add is filled in again at the number, with a beep and a stop at the
    // discount. In the other cases the clerk goes on to the payee and finds the 40.00 and the N
    // still there.
    const bool is_refilled_here = each.figures_change && !each.is_change;
    EXPECT_EQ(clerk.field_in_hand(), is_refilled_here ? "discount_taken" : "payee_name");
    EXPECT_EQ(clerk.beeps(), is_refilled_here ? 1 : 0);
    if (!is_refilled_here) {
      EXPECT_EQ(clerk.value("amount_to_pay") + clerk.value("current_period"), "40.00N");
      clerk.press(F9);
    }
    // Whether the refill came at the number or at the save, the form now stands at the discount,
    // and the amount and the period have to be given again.
    if (each.figures_change) {
      EXPECT_THAT(clerk.row(25), HasSubstr("The invoice has changed since it was read."));
      EXPECT_EQ(clerk.field_in_hand(), "discount_taken");
      clerk.fill("amount_to_pay", "40").fill("current_period", "N");
    }
    const InvoicePaymentRecord payment = only_payment();
    EXPECT_EQ(concat(payment.payee.name, payment.payee.address[0], payment.amount_to_pay,
                     payment.balance),
              concat(fit("Jane Doe", 25), fit("12 Elm St", 25), "      40.00",
                     each.figures_change ? "     150.00" : "      95.00"));
    clerk.press(ESC);
    installation.put(invoice);
    installation.remove<InvoicePaymentRecord>("MISC", "M-1");
  }
}

// A discount that came back with the figures may be one that the clerk had declined, so the
// first run of F9 or PgDn after the refill stops there, wherever the clerk went; going on from it
// settles it.
TEST_F(InvoicePaymentTest, TheFirstRunOfF9OrPgDnAfterARefillStopsAtTheDiscount) {
  const PostedInvoiceRecord invoice = installation.find<PostedInvoiceRecord>("ACME", "A-7001");
  // The limit makes the test fail when the field cannot be reached, instead of pressing Up for
  // ever. The assertion ends only this function and not the test that calls it.
  const auto back_to = [this](std::string_view field_name) {
    for (int step = 0; clerk.field_in_hand() != field_name; ++step) {
      ASSERT_LT(step, 23) << "cannot get back to " << field_name;
      clerk.press(UP);
    }
  };
  struct Case {
    bool refill_at_the_save;  // else by Up from the number
    bool goes_on_from_discount;
    const char* stops_at;
    Key run = F9;
  };
  for (const Case& each : {Case{false, false, "discount_taken"},
                           {true, false, "discount_taken"},
                           {true, false, "discount_taken", PAGE_DOWN},
                           {true, true, "current_period"}}) {
    SCOPED_TRACE(concat(each.refill_at_the_save ? "save" : "Up",
                        each.goes_on_from_discount ? " on" : "", each.run == F9 ? "" : " PgDn"));
    clerk.press(F1);
    name_invoice("ACME", "A-7001");
    // The clerk declines the discount with 0. The refill brings the 10.00 back, and going past it
    // unseen would take a discount that was not wanted.
    clerk.fill("discount_taken", "0").fill("amount_to_pay", "250").go_to("current_period");
    clerk.press(CTRL_U).type("Y");
    if (!each.refill_at_the_save) back_to("invoice_number");
    installation.put(a_7001_rewritten(lower_balance));
    // Leaving the number upwards also reads the invoice again, so the refill does not depend on
    // going forward through the form.
    clerk.press(each.refill_at_the_save ? F9 : UP);
    EXPECT_THAT(clerk.row(25), HasSubstr("The invoice has changed since it was read."));
    // Passing the discount by hand counts as having seen it, so the run from the vendor does not
    // stop there but at the period that the refill emptied.
    if (each.goes_on_from_discount) clerk.press(ENTER);
    back_to("vendor_code");
    clerk.beeps();

    clerk.press(each.run);
    EXPECT_EQ(clerk.field_in_hand(), each.stops_at);
    EXPECT_EQ(clerk.beeps(), 1);
    EXPECT_EQ(clerk.value("discount_taken"), "10.00");
    // Only once.
    if (!each.goes_on_from_discount) {
      EXPECT_THAT(clerk.row(25), HasSubstr("The invoice has changed since it was read."));
      // The stop happens once. The same run, begun one field higher, now passes the discount and
      // ends at the empty period, so nothing is stored yet.
      clerk.press(UP, each.run);
      EXPECT_EQ(clerk.field_in_hand(), "current_period");
    }
    EXPECT_THAT(stored<InvoicePaymentRecord>(), IsEmpty());
    clerk.press(ESC);
    installation.put(invoice);
  }
}

// The invoice's figures change in the instant between the save's look and the write's.
TEST_F(InvoicePaymentTest, AnInvoiceChangedAtTheInstantOfTheWriteIsShownAgainInThePayment) {
  const PostedInvoiceRecord invoice = installation.find<PostedInvoiceRecord>("ACME", "A-7001");
  const PostedInvoiceRecord lowered = a_7001_rewritten(lower_balance);
  for (const bool is_change : {false, true}) {
    SCOPED_TRACE(is_change ? "Change" : "Add");
    const std::vector<std::string> before = type_payment_of_a_7001(is_change);

    // The save's own look still finds 500.00 on file; only the read in the transaction gives
    // 300.00. That one read has to be enough to stop the write.
    EXPECT_EQ(save_as_the_write_reads_the_invoice([&](const FileCallBlock& call) {
                std::ranges::copy(image_of(lowered), call.record_buffer.begin());
                return STATUS_SUCCESS;
              }),
              1);
    // The file must now hold what the program was shown, or the second save would find the balance
    // changed back and fill the form in once more.
    installation.put(lowered);
    EXPECT_EQ(stored_images(), before);
    EXPECT_THAT(clerk.row(25), HasSubstr("The invoice has changed since it was read."));
    EXPECT_EQ(clerk.field_in_hand(), "discount_taken");
    EXPECT_EQ(clerk.value("balance") + " " + clerk.value("amount_to_pay"), "300.00 290.00");

    clerk.fill("amount_to_pay", "250").fill("current_period", "Y");
    // The second save goes through with the figures of the new balance: 300.00 - 250.00 - 10.00 =
    // 40.00.
    EXPECT_EQ(stored_figures(), "041226     500.00     300.00      40.00");
    clerk.press(ESC);
    installation.put(invoice);
    installation.remove<InvoicePaymentRecord>("ACME", "A-7001");
  }
}

// The payment can still be brought up, but F2 is answered with the reason and a beep, and Enter
// leads back to the top level with no field open and the payment unchanged. Deleting does not ask
// for a payable invoice, so F3 and Y still work.
TEST_F(InvoicePaymentTest, APaymentWhoseInvoiceCannotBePaidCanOnlyBeDeleted) {
  const PostedInvoiceRecord invoice = installation.find<PostedInvoiceRecord>("ACME", "A-7001");
  for (const Fate fate : {Fate::CANCELLED, Fate::REMOVED}) {
    SCOPED_TRACE(telling(fate));
    add_payment("ACME", "A-7001", "300");
    const InvoicePaymentRecord payment = only_payment();
    befall(invoice, fate);
    clerk.press(F4, F9);
    clerk.beeps();
    clerk.press(F2);
    EXPECT_THAT(clerk.row(25), HasSubstr(telling(fate)));
    EXPECT_EQ(clerk.beeps(), 1);

    clerk.press(ENTER);
    EXPECT_THAT(clerk.row(24), HasSubstr("Chg"));
    EXPECT_EQ(clerk.field_in_hand(), "");
    EXPECT_EQ(image_of(only_payment()), image_of(payment));

    clerk.press(F3).type("Y");
    EXPECT_THAT(stored<InvoicePaymentRecord>(), IsEmpty());
    installation.put(invoice);
  }
}

// The discount of 99989999.99 against a balance of 1.00 gives a negative amount to pay one
// character too wide for its field. The clerk learns this at the number, before typing a payment
// that could not be saved.
TEST_F(InvoicePaymentTest, SaysWhyAnInvoiceTooLargeToPayIsRefused) {
  PostedInvoiceRecord invoice = installation.find<PostedInvoiceRecord>("ACME", "A-7001");
  invoice.terms.discount_percent = "99.99";
  invoice.amount = "99999999.99";
  invoice.balance = "       1.00";
  installation.put(invoice);

  clerk.press(F1);
  name_invoice("ACME", "A-7001");
  EXPECT_EQ(clerk.field_in_hand(), "invoice_number");
  EXPECT_THAT(clerk.row(25), HasSubstr("The payment's figures would not fit in their fields."));
}

TEST_F(InvoicePaymentTest, PutsBackASavedAmountOnlyWhileThePaymentIsNegative) {
  add_payment("DESK", "D-310", "-30");
  InvoicePaymentRecord payment = only_payment();
  EXPECT_EQ(concat(payment.sign_flag, payment.saved_negative_amount), "0     -30.00");

  // Sets the amounts to zero but leaves the flag and the saved -30.00 in the record; from these
  // the program has to bring the amount back when it shows the payment.
  payment.amount_to_pay = payment.total_to_apply = "       0.00";
  installation.put(payment);
  clerk.press(F4, F9);
  EXPECT_EQ(clerk.value("amount_to_pay"), "-30.00");
  EXPECT_EQ(clerk.value("total_to_apply"), "-30.00");

  // Browsing beyond the end reads the same payment again.
  clerk.press(F7, ESC);
  EXPECT_EQ(clerk.value("amount_to_pay"), "-30.00");

  // Once 50.00 has been saved, the old -30.00 must not come back over it when the payment is read
  // again.
  clerk.press(F2).fill("amount_to_pay", "50").press(F9, ESC, F4, F9);
  EXPECT_EQ(clerk.value("amount_to_pay"), "50.00");
}

TEST_F(InvoicePaymentTest, AChangeKeepsAddressAndAmountsAndVoidsTheProcessing) {
  add_payment("MISC", "M-1", "40");
  InvoicePaymentRecord payment = only_payment();
  payment.unused_249 = "K";
  // Differs from the first copy only in the two processing fields, so the comparison at the end
  // shows that the Change emptied these two and left every other byte alone, the K included.
  InvoicePaymentRecord processed = payment;
  processed.processing_details = "00047110314261010.00";
  processed.processing_flag = "P";
  installation.put(processed);
  clerk.records.take_reads("APMASTER");

  clerk.press(F4, F9, F2);
  clerk.records.take_reads("APMASTER");
  // The key goes through another vendor and comes back to the stored one. It is judged by where it
  // ends, so the invoice is not read and the address and the 40.00 are not filled in afresh.
  clerk.fill("vendor_code", "NONE");
  name_invoice("MISC", "M-1");
  EXPECT_EQ(clerk.records.take_reads("APMASTER"), 0);
  clerk.press(F9);
  EXPECT_EQ(payment.payee.address[0], "5 Orchard Row");
  EXPECT_EQ(image_of(only_payment()), image_of(payment));
}

TEST_F(InvoicePaymentTest, AChangedKeyIsLookedUpAndFilledAfresh) {
  add_payment("MISC", "M-1", "40");
  clerk.press(F4, F9, F2).fill("vendor_code", "ACME");
  // The address belongs to the old vendor's payment, so it goes as soon as the vendor is another
  // one. ACME has no M-1, and F9 cannot get past the number.
  EXPECT_EQ(clerk.value("address"), "");
  clerk.press(F9, F9);
  EXPECT_THAT(clerk.row(5), HasSubstr("INVOICE NOT FOUND"));

  // The number changes twice within one Change. The second invoice has to replace the figures of
  // the first, so 250.00 is stored and neither 490.00 nor the old 40.00.
  clerk.fill("invoice_number", "A-7001").press(UP).fill("invoice_number", "A-6950");
  clerk.fill("current_period", "Y");
  EXPECT_EQ(only_payment().payee.name, "Acme Printing");
  EXPECT_EQ(only_payment().amount_to_pay, "     250.00");
}

TEST_F(InvoicePaymentTest, OpensThePayeeAgainAfterAnOrdinaryVendor) {
  clerk.press(F1);
  name_invoice("ACME", "A-7001");
  // For an ordinary vendor the payee is closed and the clerk goes straight to the discount. This
  // must not last: the next vendor, MISC, needs the payee open again.
  EXPECT_EQ(clerk.field_in_hand(), "discount_taken");
  clerk.press(CTRL_HOME);
  name_invoice("MISC", "M-1");
  EXPECT_EQ(clerk.field_in_hand(), "payee_name");

  // The form under F4 starts with its payee open, even though the last vendor named before it was
  // ACME.
  clerk.press(CTRL_HOME).fill("vendor_code", "ACME").press(ESC, F4, ENTER, ENTER);
  EXPECT_EQ(clerk.field_in_hand(), "payee_name");
}

TEST_F(InvoicePaymentTest, F10NeverBringsInAnotherPayment) {
  // Puts a payment on file that F10 could wrongly bring into the form.
  add_payment("DESK", "D-310", "100");
  clerk.press(F1).type("x").press(F10);
  EXPECT_EQ(clerk.value("vendor_code"), "");
  clerk.fill("vendor_code", "ACME").press(F10);
  EXPECT_EQ(clerk.value("invoice_number"), "");
  // F10 gives back the total that follows from the invoice, 250.00, in place of the 1 just typed;
  // with no invoice named yet, the fields above were simply emptied.
  clerk.fill("invoice_number", "A-6950").go_to("total_to_apply").type("1").press(F10);
  EXPECT_EQ(clerk.value("total_to_apply"), "250.00");

  // In a Change F10 gives back the payment's own key, field by field, in place of the x.
  clerk.press(ESC, F4, F9, F2).type("x").press(F10, F10);
  EXPECT_EQ(clerk.value("vendor_code") + clerk.value("invoice_number"), "DESKD-310");
}

}  // namespace
}  // namespace zemlo
