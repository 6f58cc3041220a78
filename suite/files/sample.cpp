/*
 * Reads a text file of the sample and replaces its date placeholders, so that its dates lie around
 * the day in `today`. Sample::read tries placeholder_value at each position, and that calls
 * date_from_today for the placeholders that count days.
 */
#include "suite/files/sample.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/text.h"

namespace zemlo {
namespace {

std::string date_from_today(const LocalTime& today, int days_ahead, bool year_first) {
  using namespace std::chrono;
  // Adding to sys_days carries over month ends and leap years: 2 days after 28 February 2024 is 1
  // March, which gives 240301 with the year first and 030124 otherwise.
  const year_month_day date =
      sys_days(year(today.year) / today.month / today.day) + days(days_ahead);
  const std::string yy = two_digits(static_cast<int>(date.year()));
  const std::string mmdd = two_digits(static_cast<int>(static_cast<unsigned>(date.month()))) +
                           two_digits(static_cast<int>(static_cast<unsigned>(date.day())));
  return year_first ? yy + mmdd : mmdd + yy;
}

// What the placeholder at the start of `text` stands for. It is exactly as wide, so that the
// sample's lines keep their columns.
std::optional<std::string> placeholder_value(std::string_view text, const LocalTime& today) {
  if (text.starts_with("%m")) return two_digits(today.month);
  if (text.starts_with("%y")) return two_digits(today.year);
  if (text.starts_with("%C")) return two_digits(today.year / 100);
  // The size is tested before the characters are indexed. In {+030} the sign and three digits are
  // text[1] to text[4], and the six characters become a six-digit date.
  if (text.size() < 6 || (text[1] != '+' && text[1] != '-')) return std::nullopt;
  const bool month_first = text[0] == '{' && text[5] == '}';
  const bool year_first = text[0] == '[' && text[5] == ']';
  if (!month_first && !year_first) return std::nullopt;
  return date_from_today(today, integer_value(text.substr(1, 4)), year_first);
}

}  // namespace

std::string Sample::read(std::string_view file_name) const {
  const std::filesystem::path path = folder / file_name;
  const std::ifstream file(path);
  if (!file) throw std::runtime_error("The sample's file " + path.string() + " cannot be read.");
  std::string text = (std::ostringstream() << file.rdbuf()).str();
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (const auto value = placeholder_value(std::string_view(text).substr(at), today)) {
      // The value is as long as what it replaces, so later positions stay valid.
      text.replace(at, value->size(), *value);
    }
  }
  return text;
}

}  // namespace zemlo
