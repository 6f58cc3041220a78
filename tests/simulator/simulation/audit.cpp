/*
 * Checks the records that each key has written and replays the billing logs to see whether they
 * account for the billing files. The constructor takes the starting images. check_changes then
 * vets single records and feeds log entries to the two Replays, and check_files_agree compares the
 * outcome with the files. Both read the current contents through the shared Books, so Books must
 * have caught up before either is called. A failed check throws through require and ends the audit
 * at the first fault.
 */
#include "tests/simulator/simulation/audit.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "platform/code_page.h"
#include "records/catalogue.h"
#include "records/invoice_payment.h"
#include "records/manual_check.h"
#include "records/media_billing_log.h"
#include "records/posted_invoice.h"
#include "records/production_billing_log.h"
#include "records/secondary_vendor.h"
#include "records/unposted_invoice.h"
#include "tests/simulator/simulation/cents.h"

namespace zemlo {
namespace {

// In the order of Replay::Action.
using ActionWords = std::array<std::string_view, 4>;
// The index of a word is cast straight to an Action: "T" is at 2, which is CHANGED_TO. Reordering
// these words or the enum alone would replay entries the wrong way.
constexpr ActionWords PRODUCTION_ACTIONS{"A", "F", "T", "D"};
constexpr ActionWords MEDIA_ACTIONS{"ADDED", "CHANGED", "CHG TO", "DELETED"};

// The image goes on a second line, converted to UTF-8 because records are held in the programs'
// code page. Callers build the complaint even when the check holds.
void require(bool holds, std::string_view complaint, std::string_view image = "") {
  if (!holds) throw std::runtime_error(concat(complaint, "\n", to_utf8(image)));
}

// Compares addresses, not names. It works as long as the catalogue hands out the same object that
// Record::description() returns; a copy would match no type, and its checks would be skipped
// without a word.
template <class Record>
bool holds_records_of(const FileDescription& file) {
  return &file == &Record::description();
}

// Looks at the first key only, but at every segment of it, so a key of two parts fails when just
// one part is blank.
void check_key(const FileDescription& file, std::string_view image) {
  for (const Segment& segment : file.shape.keys.front().segments) {
    require(!fn_is_blank(image.substr(segment.offset, segment.width)),
            concat("A record of ", file.name, " has a blank in place of its key."), image);
  }
}

// Adding whole cents keeps the comparison exact: 0.10 and 0.20 are 10 + 20 = 30, where sums of
// doubles could miss 0.30.
template <class Record, class Lines>
void check_balance(const Record& record, const Lines& lines) {
  Cents total = 0;
  for (const auto& line : lines) total += cents_in(line.amount);
  require(total == cents_in(record.amount),
          concat("A record of ", Record::description().name, " does not balance."),
          image_of(record));
}

// What a payment applies is its amount and its discount, and it takes the balance no further than
// zero, from either side.
void check_payment(const InvoicePaymentRecord& payment) {
  // With a balance of 100.00, paying 98.00 and taking 2.00 discount gives a total of 10000 cents
  // and an ending balance of 0. On a credit of -50.00, applying -60.00 would end at +10.00 and is
  // refused.
  const Cents balance = cents_in(payment.balance);
  const Cents total = cents_in(payment.total_to_apply);
  const Cents ending = cents_in(payment.ending_balance);
  require(total == cents_in(payment.amount_to_pay) + cents_in(payment.discount_taken) &&
              ending == balance - total && (balance < 0 ? ending <= 0 : ending >= 0),
          "A payment's figures disagree.", image_of(payment));
}

// A date part holds a number, which another program may write with a blank or a zero in front, or
// nothing.
bool same_date_part(std::string_view one, std::string_view other) {
  // So " 5" equals "05", and a blank equals only another blank: "00" is the number 0, not an
  // absent part.
  const auto number = [](std::string_view part) -> std::optional<int> {
    if (fn_is_blank(part)) return std::nullopt;
    return integer_value(part);
  };
  return number(one) == number(other);
}

bool same_date(const Date& one, const Date& other) {
  return same_date_part(one.month, other.month) && same_date_part(one.day, other.day) &&
         same_date_part(one.year, other.year);
}

// What the payment copied from its invoice, by what the figures say.
bool has_figures_of(const InvoicePaymentRecord& payment, const PostedInvoiceRecord& invoice) {
  return cents_in(payment.invoice_amount) == cents_in(invoice.amount) &&
         cents_in(payment.balance) == cents_in(invoice.balance) &&
         same_date(payment.invoice_date, invoice.terms.invoice_date) &&
         same_date(payment.due_date, invoice.terms.due_date) &&
         same_date(payment.discount_date, invoice.terms.discount_date);
}

// Record types without a branch here get the key check alone. An invoice must balance against its
// debits, a manual check against its lines.
void check_saved_record(const FileDescription& file, std::string_view image) {
  check_key(file, image);
  if (holds_records_of<UnpostedInvoiceRecord>(file)) {
    const auto invoice = record_from<UnpostedInvoiceRecord>(image);
    check_balance(invoice, invoice.debits);
  } else if (holds_records_of<ManualCheckRecord>(file)) {
    const auto check = record_from<ManualCheckRecord>(image);
    check_balance(check, check.lines);
  } else if (holds_records_of<InvoicePaymentRecord>(file)) {
    check_payment(record_from<InvoicePaymentRecord>(image));
  }
}

// Logs only grow, so a change with an earlier image is itself a fault. The stored word is padded
// to its field and must be trimmed before the search. Returns its index, to be used as an Action.
int action_of(const Change& change, const ActionWords& words, std::string_view word) {
  require(change.before.empty(), "A log entry was changed or deleted.", change.before);
  const auto* found = std::ranges::find(words, trim_right(word));
  require(found != words.end(), "A log entry names no action.", change.after);
  return static_cast<int>(found - words.begin());
}

// Both sets are sorted, as the set algorithm requires. Only the first odd record is shown, and it
// may come from either side: a record with one wrong field leaves two odd images, the expected and
// the found.
void require_same(const std::multiset<std::string>& expected,
                  const std::multiset<std::string>& found, std::string_view complaint) {
  if (expected == found) return;
  std::vector<std::string> odd_ones;
  std::ranges::set_symmetric_difference(expected, found, std::back_inserter(odd_ones));
  require(false, complaint, odd_ones.front());
}

}  // namespace

// The initialisers below call images_of, which reads books_, so books_ must stay declared ahead of
// the Replays.
Audit::Audit(const Books& books)
    : books_(books),
      production_billing_{images_of(ProductionBillingRecord::description().name)},
      media_billing_{images_of(MediaBillingRecord::description().name)} {
  // Numbers already on file count as given, so a new record that repeats one of them is caught.
  for (const ProductionBillingRecord& record : books.all<ProductionBillingRecord>()) {
    serial_numbers_given_.insert(integer_value(record.serial_number));
  }
}

void Audit::check_changes(const std::string& file_name, std::span<const Change> changes) {
  // The name must be in the catalogue, as the result is used without a test for null.
  const FileDescription& file = *find_data_file(file_name);
  // The order of the changes matters for the logs, because an entry is replayed on what the
  // entries before it left. Deletions have no new image and skip the record checks.
  for (const Change& change : changes) {
    if (!change.after.empty()) check_saved_record(file, change.after);
    if (holds_records_of<InvoicePaymentRecord>(file) && !change.after.empty()) {
      check_paid_invoice(change.after);
    }
    if (holds_records_of<ProductionBillingRecord>(file)) check_serial_number(change);
    if (holds_records_of<ProductionBillingLogRecord>(file)) follow_production_log(change);
    if (holds_records_of<MediaBillingLogRecord>(file)) follow_media_log(change);
  }
}

void Audit::check_files_agree() const {
  // Comes first because a change cut in half has already taken the old image out of its Replay.
  // The comparison below would fail too, but with a less telling complaint.
  require(!production_billing_.in_change && !media_billing_.in_change,
          "A log holds only the first half of a change.");
  require_same(production_billing_.images, images_of(ProductionBillingRecord::description().name),
               "Replaying the logs does not give the production billing file.");
  require_same(media_billing_.images, images_of(MediaBillingRecord::description().name),
               "Replaying the logs does not give the media billing file.");

  // Builds what the secondary file should hold from the vendors themselves. Comparing whole sets
  // finds missing, outdated and surplus records alike, whatever their order.
  Images twins;
  for (const VendorRecord& vendor : books_.all<VendorRecord>()) {
    twins.emplace(image_of(copy_vendor_to_secondary(vendor)));
  }
  require_same(twins, images_of(SecondaryVendorRecord::description().name),
               "The secondary vendor file does not equal the vendors.");
}

// Positions are dropped because a log entry does not tell where its record lies. A multiset still
// counts identical records separately. A file that Books has not read makes at() throw.
Audit::Images Audit::images_of(std::string_view file_name) const {
  Images images;
  for (const auto& [position, image] : books_.files().at(std::string(file_name))) {
    images.insert(image);
  }
  return images;
}

// The master is as the last key that wrote it left it, so it says what the invoice was when the
// payment was written: on file, not cancelled, and with the figures that the payment took from it.
void Audit::check_paid_invoice(std::string_view payment_image) const {
  const auto payment = record_from<InvoicePaymentRecord>(payment_image);
  const std::vector<PostedInvoiceRecord> invoices = books_.all<PostedInvoiceRecord>();
  const auto invoice = std::ranges::find_if(invoices, [&](const PostedInvoiceRecord& each) {
    return each.vendor_code == payment.vendor_code && each.invoice_number == payment.invoice_number;
  });
  // Must stay ahead of the checks below, which dereference the iterator.
  require(invoice != invoices.end(), "A payment was written against an invoice not on file.",
          payment_image);
  require(invoice->status != "C", "A payment was written against a cancelled invoice.",
          payment_image);
  require(has_figures_of(payment, *invoice),
          "A payment was written with figures that its invoice does not have.",
          concat(payment_image, "\n", image_of(*invoice)));
}

// The number of a deleted record stays given.
void Audit::check_serial_number(const Change& change) {
  if (change.after.empty()) return;
  const auto serial_of = [](std::string_view image) {
    return integer_value(record_from<ProductionBillingRecord>(image).serial_number);
  };
  const int serial = serial_of(change.after);
  // insert().second is false for a number already in the set. If record 12 is deleted and a new
  // record takes 12, this fails. An update must keep its number and adds nothing to the set.
  if (change.before.empty()) {
    require(serial_numbers_given_.insert(serial).second, "A serial number was given twice.",
            change.after);
  } else {
    require(serial == serial_of(change.before), "A serial number was changed.", change.after);
  }
}

void Audit::follow_production_log(const Change& change) {
  // The entry carries a whole billing record, which is turned back into an image so that it can be
  // matched byte for byte with those of the file.
  const auto entry = record_from<ProductionBillingLogRecord>(change.after);
  const int action = action_of(change, PRODUCTION_ACTIONS, entry.action);
  production_billing_.follow(static_cast<Replay::Action>(action), image_of(entry.billing));
}

void Audit::follow_media_log(const Change& change) {
  const auto entry = record_from<MediaBillingLogRecord>(change.after);
  const int action = action_of(change, MEDIA_ACTIONS, entry.action);
  media_billing_.follow(static_cast<Replay::Action>(action), image_of(entry.billing));
}

// CHANGED_FROM takes out the old image and opens a change; CHANGED_TO must come next, puts in the
// new image and closes it. Within a change no other action is accepted, and outside one CHANGED_TO
// is not.
void Audit::Replay::follow(Action action, std::string_view image) {
  require(in_change == (action == CHANGED_TO), "The two entries of a change stand apart.", image);
  in_change = action == CHANGED_FROM;
  if (action == ADDED || action == CHANGED_TO) {
    images.emplace(image);
    return;
  }
  // Erasing through the iterator removes one copy. Erasing by value would remove all the records
  // that happen to be identical.
  const auto known = images.find(std::string(image));
  require(known != images.end(), "A log tells of a record that the file did not hold.", image);
  images.erase(known);
}

}  // namespace zemlo
