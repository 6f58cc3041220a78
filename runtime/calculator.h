#pragma once

#include <optional>
#include <string>

#include "platform/key.h"

namespace zemlo {

// Four functions, worked from left to right as on a desk calculator.
class Calculator {
 public:
  // The first digit replaces `start`; an operator works on it.
  explicit Calculator(double start) : total_(start) {}

  // False for a key that means nothing now, such as one that would divide by zero.
  bool press(Key key);

  // What has been typed, behind the total it will be applied to.
  std::string display() const;

  // Rounded half away from zero, or with the decimals it needs when none are asked for. Nothing
  // when it cannot be worked out.
  std::optional<std::string> result(std::optional<int> decimals) const;

 private:
  bool type(char character);
  bool apply(char next_operator);
  std::optional<double> outcome() const;

  double total_;
  char operator_ = '=';
  std::string operand_;
};

}  // namespace zemlo
