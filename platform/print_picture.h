// Lines of numbers and texts laid out by a picture such as "Job \  \  $$###,###.## open".
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace zemlo {

struct PictureValue {
  PictureValue(double number) : value(number) {}
  template <std::convertible_to<std::string_view> AnyText>
  PictureValue(const AnyText& text) : value(std::string(std::string_view(text))) {}

  std::variant<double, std::string> value;
};

// The picture with each of its fields replaced by the next value. Anything else in it stays.
//
//   ###.##   a number, right-aligned and rounded half away from zero. A "," among the digits
//            groups the thousands and a leading "$$" puts a dollar sign before the first digit.
//            A number that does not fit takes the room it needs.
//   \   \    a text, padded or cut to the width of the field, backslashes included.
//
// Throws RunTimeError unless there is exactly one value of the right kind for each field.
std::string print_picture(std::string_view picture, std::initializer_list<PictureValue> values);

}  // namespace zemlo
