#include "tests/simulator/simulation/cancellations.h"

#include <algorithm>
#include <iterator>

#include "records/posted_invoice.h"

namespace zemlo {
namespace {

constexpr std::string_view CANCELLED = "C";
constexpr std::string_view TO_BE_PAID = "P";

}  // namespace

void cancel_or_restore_an_invoice(Books& books, Dice& dice) {
  const std::string file_name(PostedInvoiceRecord::description().name);
  const Books::Images& images = books.files().at(file_name);
  if (images.empty()) return;
  // The older of two draws, as the clerks choose, so that it is often an invoice being paid.
  const int draw = std::min(dice.below(images.size()), dice.below(images.size()));
  const auto chosen = std::next(images.begin(), draw);
  const RecordPosition position = chosen->first;
  auto invoice = record_from<PostedInvoiceRecord>(chosen->second);
  invoice.status = invoice.status == CANCELLED ? TO_BE_PAID : CANCELLED;
  books.replace(file_name, position, std::string(image_of(invoice)));
  books.catch_up(file_name);
}

}  // namespace zemlo
