#pragma once

#include "tests/simulator/simulation/books.h"
#include "tests/simulator/simulation/dice.h"

namespace zemlo {

// Puts arbitrary bytes into every file that the books know. Some records are nothing else; most
// keep their keys and part of their contents, so that the programs still find and use them.
void garble_files(Books& books, Dice& dice);

}  // namespace zemlo
