#pragma once

#include "tests/simulator/simulation/books.h"
#include "tests/simulator/simulation/dice.h"

namespace zemlo {

// What the rest of the suite does to the posted invoices while the clerks type: it cancels one,
// or puts a cancelled one back to be paid.
void cancel_or_restore_an_invoice(Books& books, Dice& dice);

// It posts a check against one, or voids one, and so lowers the invoice's balance or raises it
// again, never past its amount nor past zero.
void change_the_balance_of_an_invoice(Books& books, Dice& dice);

}  // namespace zemlo
