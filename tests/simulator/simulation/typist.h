#pragma once

#include <deque>

#include "tests/simulator/simulation/books.h"
#include "tests/simulator/simulation/dice.h"
#include "tests/support/clerk.h"

namespace zemlo {

// Looks at the screen and decides on the next key, for one visit to a program. Some typists are
// careful, some slip now and then, and some hit keys at random.
class Typist {
 public:
  Typist(const Clerk& clerk, const Books& books, Dice& dice);

  Key next_key();

 private:
  // Each of these adds the keys of one small deed.
  void slip();
  void answer_prompt();
  void work_in(const Field& field);
  void search_by(const Field& field);
  void use_list_help();
  void use_calculator();
  void type(std::string_view text);
  void press(Key key, int times = 1);

  bool wants_to_fill(const Field& field, bool helps_to_balance);
  Key leaving_key();

  const Clerk& clerk_;
  const Books& books_;
  Dice& dice_;
  const int slip_percent_;
  std::deque<Key> keys_;
  FieldNumber last_field_ = 0;
  int refusals_ = 0;  // of that field, one after the other
};

}  // namespace zemlo
