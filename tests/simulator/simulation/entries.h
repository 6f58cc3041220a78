#pragma once

#include <optional>
#include <string>

#include "engine/form.h"
#include "tests/simulator/simulation/books.h"
#include "tests/simulator/simulation/cents.h"
#include "tests/simulator/simulation/dice.h"

namespace zemlo {

// What a clerk who knows the agency would type into a field of this form: chosen by the field's
// name, from what the form holds so far and from what is on file. It is often right, not always.
class Entries {
 public:
  Entries(const Form& form, const Books& books, Dice& dice)
      : form_(form), books_(books), dice_(dice) {}

  std::string for_field(const Field& field);

  // Whether the field is on a line of an invoice or a check that does not balance yet.
  bool helps_to_balance(const Field& field) const;

 private:
  std::optional<std::string> code_on_file(std::string_view name);
  std::string vendor_code();
  std::string invoice_number();
  std::string order_number();
  std::string client_code();
  std::string mb_contract();

  std::string by_type(const Field& field);
  std::string amount(const Field& field);
  std::string line_amount(const Field& field);
  std::string new_code(std::string_view prefix, int highest);

  // That member of one of the records that pass the test; empty when none does.
  template <class Record, class Member, class Test>
  std::string pick(Member Record::*member, Test test);
  template <class Record, class Member>
  std::string pick(Member Record::*member);

  template <class Record>
  bool keeps() const {
    return &form_.main_file->description() == &Record::description();
  }
  // Of the first field whose name begins like that, without trailing blanks.
  std::string_view typed(std::string_view name_start) const;
  std::string_view line_amount_name() const;
  Cents undistributed() const;

  const Form& form_;
  const Books& books_;
  Dice& dice_;
};

}  // namespace zemlo
