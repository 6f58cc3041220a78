/*
 * Checks that a billing write changes its files together or not at all: the counter of serial
 * numbers, the billing records, the job, the unposted invoice and the log. The tests type a record
 * up to its last key, change a file elsewhere or make a file operation fail, and then press F9.
 * Snapshots from before and after the attempt are compared. Other tests check the counter itself,
 * as it wraps and as two threads draw from it.
 */
#include <set>
#include <thread>

#include "tests/production/production_test.h"

namespace zemlo {
namespace {

class BillingFilingTest : public ProductionTest {
 protected:
  void set_counter(const char* serial) {
    change_control([&](auto& control) { control.serial_counter = serial; });
  }
  Text<5> counter() { return stored<ProductionBillingControlRecord>().front().serial_counter; }

  // Everything that a billing write touches.
  std::string all_files() {
    // Of the control record just the counter goes in, and of the log just its action letters.
    std::string bytes = concat(counter(), log_actions());
    for (const auto& record : stored<Billing>()) bytes += image_of(record);
    for (const auto& record : stored<JobRecord>()) bytes += image_of(record);
    for (const auto& record : stored<UnpostedInvoiceRecord>()) bytes += image_of(record);
    return bytes;
  }

  // Up to the key that saves it.
  void enter_quote() {
    save_invoice("A-1", "100").press(F1);
    name_job("BOLT", "101").fill("source", "Q").fill("net", "100");
  }

  void change_elsewhere(const char* status) {
    // Writes through the installation and not through the clerk, so a form that is already open
    // still holds the old record.
    installation.change_each<Billing>([&](Billing& record) {
      record.description_text = "Changed elsewhere";
      record.billing_status = status;
      return record.invoice_number == "A-1";
    });
  }
};

TEST_F(BillingFilingTest, EachProgramWrapsTheSerialCounterInItsOwnWay) {
  set_counter("99998");
  save_invoice("A-1", "1").press(F1);
  name_job("BOLT", "101").fill("net", "1").press(F9);
  // The counter gives the serial number and is then moved on. The invoice program goes from 99998
  // to 0, while the order program below still uses 99999 and goes on to 1.
  EXPECT_EQ(concat(last_billing().serial_number, counter()), "99998    0");

  set_counter("99999");
  save_order(clerk, "7", "1").press(F1).fill("category", "110").fill("net", "1").press(F9);
  EXPECT_EQ(concat(last_billing().serial_number, counter()), "99999    1");
}

TEST_F(BillingFilingTest, EachProgramKeepsToTheControlRecordItOpenedWith) {
  // Changed at another workstation once the program runs: only the counter is taken from it.
  enter_quote();
  change_control([](auto& control) {
    control.quote_account = "2399.00";
    control.serial_counter = "  700";
  });
  clerk.press(F9);
  name_job("BOLT", "101").fill("source", "Q").fill("net", "1").press(F9);
  std::string filed;
  for (const Billing& record : stored<Billing>()) {
    if (record.invoice_number == "A-1") {
      filed += concat(record.serial_number, record.net_account, record.markup_account, " ");
    }
  }
  EXPECT_EQ(concat(filed, counter()), "  7002300.002300.00   7012300.002300.00   702");

  save_order(clerk, "7", "1").press(F1);
  change_control([](auto& control) { control.period_month = "04"; });
  clerk.fill("category", "110").fill("net", "1").press(F9);
  // The missing net amount stops this F9, which keeps the new form on the screen. Its period gets
  // no remark, although the control record has moved to month 04.
  clerk.fill("category", "110").press(F9);
  EXPECT_EQ(clerk.text_at({11, 38}, 17), "");
  EXPECT_EQ(clerk.field_in_hand(), "net");
}

TEST_F(BillingFilingTest, TwoWorkstationsNeverShareASerialNumber) {
  constexpr std::size_t EACH = 15;
  Clerk colleague(installation);
  save_order(clerk, "7", "1").press(F1);
  save_order(colleague, "8", "1").press(F1);
  const std::size_t before = stored<Billing>().size();
  // Each thread has its own clerk and shares the installation. EACH needs no capture because it is
  // a constant expression.
  const auto add_records_at = [](Clerk* at) {
    for (std::size_t added = 0; added < EACH; ++added) {
      at->fill("category", "110").fill("net", "1").press(F9);
    }
  };
  {
    // A jthread joins when it is destroyed, so both loops have ended before the records are read
    // below.
    const std::jthread one(add_records_at, &clerk);
    const std::jthread other(add_records_at, &colleague);
  }
  std::set<std::string> serials;
  for (const Billing& record : stored<Billing>()) serials.insert(record.serial_number.str());
  // A set drops repeats, so a number given twice would leave fewer than the earlier records plus
  // 30.
  EXPECT_THAT(serials, SizeIs(before + 2 * EACH));
}

TEST_F(BillingFilingTest, AnInsertLandsWithAllItsCompanionsOrNotAtAll) {
  struct Case {
    const char* file;
    FileOperation operation;
    FileStatus status;
    const char* note;
  };
  enter_quote();
  clerk.fill("status", "H");
  const std::string before = all_files();
  for (const Case& each : {
           Case{"PBCONTRL", OP_GET_FIRST, STATUS_END_OF_FILE, "The serial counter"},
           Case{"PBCONTRL", OP_UPDATE, STATUS_CONFLICT, "The serial counter"},
           Case{"APINVUSR", OP_UPDATE, STATUS_CONFLICT, "The client and job summary"},
           Case{"JOB", OP_UPDATE, STATUS_CONFLICT, "The job's quote flag"},
           Case{"PBLOGUSR", OP_INSERT, STATUS_DUPLICATE_KEY, "The audit log"},
           Case{"PBMASTER", OP_INSERT, STATUS_NOT_FOUND, ""},
       }) {
    // ALWAYS outlasts the repeated attempts that get the last write of this test past its
    // conflicts.
    clerk.records.fail(each.file, each.operation, each.status, WatchedRecords::ALWAYS);
    clerk.press(F9);
    EXPECT_THAT(clerk.row(23), HasSubstr(each.note));
    EXPECT_THAT(clerk.row(25), HasSubstr("Not done")) << each.file;
    EXPECT_EQ(all_files(), before) << each.file;
    clerk.records.stop_failing();
    clerk.press(ESC);
    // The refused quote was not counted, so the whole 100.00 of the invoice is still to be billed.
    EXPECT_EQ(clerk.text_at({9, 38}, 30), "difference     100.00");
  }

  for (const char* file : {"PBCONTRL", "APINVUSR", "JOB"}) {
    clerk.records.fail(file, OP_UPDATE, STATUS_CONFLICT, 2);
  }
  clerk.press(F9);
  // Two conflicts on each of the three files are got over within one F9. The record gets number 5,
  // since the failed attempts used up no number.
  EXPECT_EQ(concat(last_billing().serial_number, last_billing().billing_status), "    5H");
  EXPECT_EQ(log_actions(), "A");
  EXPECT_EQ(installation.find<JobRecord>("BOLT", "0101").quote_flag, "Y");
  EXPECT_EQ(stored<UnpostedInvoiceRecord>().back().client_code, "BOLT");
}

TEST_F(BillingFilingTest, NoChangeOrDeleteGoesWithoutItsLogEntry) {
  enter_quote();
  clerk.press(F9, ESC);
  const std::string before = all_files();
  // Set after the Add, whose own log entry had to succeed.
  clerk.records.fail("PBLOGUSR", OP_INSERT, STATUS_NOT_FOUND, WatchedRecords::ALWAYS);
  clerk.press(F2).fill("net", "70").press(F9);
  EXPECT_EQ(clerk.row(23), "The audit log could not be written.");
  clerk.press(ESC, F3).type("y").press(ESC);
  EXPECT_EQ(all_files(), before);
  // The total has moved neither to the 70 that was typed nor to zero for the delete.
  EXPECT_EQ(clerk.row(5), ",      $100.00 Billing,");
}

TEST_F(BillingFilingTest, AQuoteScanDoesNotHideAnotherWorkstationsChange) {
  enter_quote();
  clerk.press(F9, ESC, F2);
  // The form has read the record by now, so its F9 meets a version it has not seen.
  change_elsewhere("H");
  clerk.fill("source", "V").press(F9);
  EXPECT_THAT(clerk.row(25), HasSubstr("Another workstation changed this record"));
  clerk.press(ESC, ESC);
  EXPECT_THAT(clerk.row(9), testing::AllOf(HasSubstr("Quote"), HasSubstr("Hold  Changed else")));
  EXPECT_EQ(log_actions(), "A");
}

TEST_F(BillingFilingTest, ARecordBilledDuringItsChangeStaysBilled) {
  enter_quote();
  clerk.press(F9, ESC, F2);
  change_elsewhere("D");
  // The first F9 is refused because of the change made elsewhere. Typing B afterwards does not
  // help, as the form now goes by the D on file.
  clerk.press(F9, ESC).fill("status", "B").press(F9);
  EXPECT_THAT(clerk.row(23), HasSubstr("Billed records can't be changed"));
  EXPECT_EQ(last_billing().billing_status, "D");
}

}  // namespace
}  // namespace zemlo
