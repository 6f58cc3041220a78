/*
 * Keeps a running total, the operator waiting to be applied, and the operand being typed. Digits
 * and a point extend the operand; an operator first works out what is pending, then waits in its
 * turn, so 10 + 5 * 2 gives 30. Display and result read the same state without changing it.
 */
#include "runtime/calculator.h"

#include <algorithm>
#include <cmath>

#include "platform/print_picture.h"
#include "platform/text.h"

namespace zemlo {
namespace {

constexpr std::size_t MOST_DIGITS = 13;
constexpr int MOST_DECIMALS = 6;
constexpr int EXACT_DIGITS = 14;  // what a double still holds after a few operations
constexpr double LARGEST = 1e12;

std::string with_decimals(double number, int decimals) {
  return print_picture(decimals > 0 ? concat("#.", std::string(decimals, '#')) : "#", {number});
}

// Keeps about 14 significant digits: 12.5 has 2 whole digits, so it prints with 6 decimals as
// 12.500000 and is trimmed to 12.5. At least one decimal is printed, so the trimming stops at the
// point and 100 does not lose its own zeros.
std::string plain(double number) {
  const int whole_digits = length_of(with_decimals(std::trunc(std::abs(number)), 0));
  std::string text =
      with_decimals(number, std::clamp(EXACT_DIGITS - whole_digits, 1, MOST_DECIMALS));
  text.resize(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

}  // namespace

bool Calculator::press(Key key) {
  if (key == Key::DEL || key == Key::CTRL_U) {
    *this = Calculator(0);
    return true;
  }
  if (key == Key::BACKSPACE) {
    if (!operand_.empty()) operand_.pop_back();
    return true;
  }
  const char character = character_of(key);
  const bool is_operator = std::string_view("+-*/=").find(character) != std::string_view::npos;
  return is_operator ? apply(character) : type(character);
}

bool Calculator::type(char character) {
  const bool digit = character >= '0' && character <= '9';
  const bool first_point = character == '.' && operand_.find('.') == std::string::npos;
  // The point counts towards the limit too.
  if (operand_.size() == MOST_DIGITS || !(digit || first_point)) return false;
  operand_ += character;
  return true;
}

// With nothing typed the total stays and the new operator replaces the old one. When the sum
// cannot be worked out nothing changes, so the operand can still be corrected.
bool Calculator::apply(char next_operator) {
  const std::optional<double> total = outcome();
  if (!total) return false;
  total_ = *total;
  operator_ = next_operator;
  operand_.clear();
  return true;
}

std::optional<double> Calculator::outcome() const {
  double total = total_;
  if (!operand_.empty()) {
    const double operand = numeric_value(operand_);
    if (operator_ == '/' && operand == 0) return std::nullopt;
    switch (operator_) {
      case '+': total += operand; break;
      case '-': total -= operand; break;
      case '*': total *= operand; break;
      case '/': total /= operand; break;
      // After '=' nothing is pending, so a typed number takes the place of the total.
      default: total = operand;
    }
  }
  if (std::abs(total) >= LARGEST) return std::nullopt;
  return total;
}

std::string Calculator::display() const {
  if (operator_ == '=') return operand_.empty() ? plain(total_) : operand_;
  return concat(plain(total_), " ", std::string(1, operator_), " ", operand_);
}

std::optional<std::string> Calculator::result(std::optional<int> decimals) const {
  const std::optional<double> total = outcome();
  if (!total) return std::nullopt;
  return decimals ? with_decimals(*total, *decimals) : plain(*total);
}

}  // namespace zemlo
