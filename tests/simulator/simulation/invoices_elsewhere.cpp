#include "tests/simulator/simulation/invoices_elsewhere.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "records/posted_invoice.h"
#include "tests/simulator/simulation/cents.h"

namespace zemlo {
namespace {

constexpr std::string_view CANCELLED = "C";
constexpr std::string_view TO_BE_PAID = "P";

void rewrite_an_invoice(Books& books, Dice& dice,
                        const std::function<void(PostedInvoiceRecord&)>& rewrite) {
  const std::string file_name(PostedInvoiceRecord::description().name);
  const Books::Images& images = books.files().at(file_name);
  if (images.empty()) return;
  // The older of two draws, as the clerks choose, so that it is often an invoice being paid.
  const int draw = std::min(dice.below(images.size()), dice.below(images.size()));
  const auto chosen = std::next(images.begin(), draw);
  const RecordPosition position = chosen->first;
  auto invoice = record_from<PostedInvoiceRecord>(chosen->second);
  rewrite(invoice);
  books.replace(file_name, position, std::string(image_of(invoice)));
  books.catch_up(file_name);
}

// Paid off, owed in full again, or anything in between, on the side of zero that the amount is on.
Cents balance_after_a_check(Cents amount, Dice& dice) {
  constexpr Cents MOST_DRAWN = 1'000'000'000;
  const Cents whole = std::min(std::abs(amount), MOST_DRAWN);
  Cents balance = 0;
  switch (dice.below(4)) {
    case 0: break;
    case 1: balance = whole; break;
    default: balance = dice.between(0, static_cast<int>(whole));
  }
  return amount < 0 ? -balance : balance;
}

}  // namespace

void cancel_or_restore_an_invoice(Books& books, Dice& dice) {
  rewrite_an_invoice(books, dice, [](PostedInvoiceRecord& invoice) {
    invoice.status = invoice.status == CANCELLED ? TO_BE_PAID : CANCELLED;
  });
}

void change_the_balance_of_an_invoice(Books& books, Dice& dice) {
  rewrite_an_invoice(books, dice, [&dice](PostedInvoiceRecord& invoice) {
    invoice.balance.store_right(amount_of(balance_after_a_check(cents_in(invoice.amount), dice)));
  });
}

}  // namespace zemlo
