// Fixed-width text, the stuff every record is made of. All text in memory is code page 437.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace zemlo {

// True for blanks only, and for the empty text.
bool fn_is_blank(std::string_view text);

std::string_view trim(std::string_view text);
std::string_view trim_right(std::string_view text);

char to_upper(char letter);
std::string to_upper(std::string_view text);

// Left-justified in exactly `width` characters: padded with blanks or cut.
std::string fit(std::string_view text, int width);

// Filled on the left up to `width`. Never cuts.
std::string pad_left(std::string_view text, int width, char fill = ' ');

// The last two digits of a number that is not negative: 7 gives "07", 100 gives "00".
std::string two_digits(int number);

// The number a text begins with, blanks ignored; 0 when it begins with none.
double numeric_value(std::string_view text);

// The same, rounded to a whole number and kept within the range of an int.
int integer_value(std::string_view text);

inline int length_of(std::string_view text) { return static_cast<int>(text.size()); }

template <std::convertible_to<std::string_view>... Pieces>
std::string concat(const Pieces&... pieces) {
  std::string whole;
  (whole.append(std::string_view(pieces)), ...);
  return whole;
}

// A window onto bytes of a record. Copying it copies the window; storing changes the record.
class FieldValue {
 public:
  FieldValue() = default;
  explicit FieldValue(std::span<char> bytes) : bytes_(bytes) {}

  // Left-justified: padded with blanks or cut.
  void store(std::string_view text) const;
  // Right-justified. For amounts use store_amount, which refuses what this would cut.
  void store_right(std::string_view text) const;
  void clear() const { store(""); }

  FieldValue first(std::size_t width) const { return FieldValue(bytes_.first(width)); }
  FieldValue part(std::size_t offset, std::size_t width) const {
    return FieldValue(bytes_.subspan(offset, width));
  }

  std::span<char> bytes() const { return bytes_; }
  int width() const { return static_cast<int>(bytes_.size()); }
  std::string_view view() const { return {bytes_.data(), bytes_.size()}; }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }
  bool is_blank() const { return fn_is_blank(view()); }
  double number() const { return numeric_value(view()); }

 private:
  std::span<char> bytes_;
};

// N stored bytes, blank to begin with. Assigning left-justifies, pads and cuts.
template <std::size_t N>
class Text {
 public:
  Text() { bytes_.fill(' '); }
  Text(const char* text) : Text(std::string_view(text)) {}
  explicit Text(std::string_view text) { window().store(text); }

  Text& operator=(const char* text) { return *this = std::string_view(text); }
  Text& operator=(std::string_view text) {
    window().store(text);
    return *this;
  }
  void store_right(std::string_view text) { window().store_right(text); }
  void clear() { bytes_.fill(' '); }

  FieldValue window() { return FieldValue(bytes_); }
  operator FieldValue() { return window(); }
  FieldValue first(std::size_t width) { return window().first(width); }

  static constexpr int width() { return N; }
  std::string_view view() const { return {bytes_.data(), N}; }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }
  bool is_blank() const { return fn_is_blank(view()); }
  double number() const { return numeric_value(view()); }

 private:
  std::array<char, N> bytes_;
};

template <class T>
concept FixedText = requires(const T& text) {
  text.view();
  text.width();
};

// Trailing blanks do not count, so `record.code == "AB"` holds in a field of any width.
template <std::convertible_to<std::string_view> Left, std::convertible_to<std::string_view> Right>
requires FixedText<Left> || FixedText<Right>
bool operator==(const Left& left, const Right& right) {
  return trim_right(left) == trim_right(right);
}

// The stored bytes of a record, or of any group of Text members inside one.
template <class Record>
FieldValue bytes_of(Record& record) {
  static_assert(alignof(Record) == 1 && std::is_trivially_copyable_v<Record>);
  return FieldValue({reinterpret_cast<char*>(&record), sizeof(Record)});
}

template <class Record>
std::string_view image_of(const Record& record) {
  static_assert(alignof(Record) == 1 && std::is_trivially_copyable_v<Record>);
  return {reinterpret_cast<const char*>(&record), sizeof(Record)};
}

// The record whose stored bytes are `image`, padded with blanks.
template <class Record>
Record record_from(std::string_view image) {
  Record record;
  bytes_of(record).store(image);
  return record;
}

}  // namespace zemlo
