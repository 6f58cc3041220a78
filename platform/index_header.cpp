/*
 * Turns a file's shape into a fixed 256-byte header and back. Writing describes the keys, checks
 * the shape, then puts each field at its place in a string of zero bytes. Reading takes the fields
 * out with few checks of its own and then writes the resulting shape again: only a header that
 * comes out byte for byte the same is accepted. A change to what the writer puts therefore also
 * changes which headers can be read.
 */
#include "platform/index_header.h"

#include <algorithm>
#include <cstdint>

namespace zemlo {
namespace {

constexpr std::size_t HEADER_LENGTH = 256;

// Numbers are little-endian. The two key sets have a bit for each key number, and are empty for a
// file whose keys are all alike and numbered without a gap.
constexpr Segment LONGEST_KEY_PLUS_ONE{5, 2};
constexpr Segment UNUSED_KEYS{7, 8};
// With KEYS_UNIQUE at 1, a set bit marks a key that allows equal values; with 0, one that does
// not.
constexpr Segment EXCEPTIONAL_KEYS{15, 8};  // those for which the opposite of KEYS_UNIQUE holds
constexpr Segment OPENING_MARK{49, 2};
constexpr Segment RECORD_LENGTH{51, 2};
constexpr Segment KEYS_UNIQUE{53, 1};
constexpr Segment KEY_AREA{54, 195};
constexpr Segment CLOSING_MARK{253, 2};

constexpr std::uint64_t OPENING_MARK_VALUE = 0x01B0;
constexpr std::uint64_t CLOSING_MARK_VALUE = 0xFD02;

// A key's description is its segment count, then each segment's start (from 1) and length.
constexpr std::size_t COUNT_WIDTH = 1;
constexpr std::size_t START_WIDTH = 2;
constexpr std::size_t LENGTH_WIDTH = 1;

constexpr std::size_t MOST_KEYS = 64;
constexpr std::size_t WIDEST_SEGMENT = 0xFF;
constexpr std::size_t LONGEST_RECORD = 0xFFFF;

// Lowest byte first: 0x01B0 in two bytes gives B0 01. Higher bits that do not fit are dropped
// silently, so ranges have to be checked elsewhere.
std::string number_bytes(std::uint64_t number, std::size_t width) {
  std::string bytes;
  for (; bytes.size() < width; number >>= 8) bytes += static_cast<char>(number & 0xFF);
  return bytes;
}

// Takes the number off the front of `bytes`. What is missing counts as 0.
std::uint64_t take_number(std::string_view& bytes, std::size_t width) {
  std::uint64_t number = 0;
  for (std::size_t index = 0; index < width && !bytes.empty(); ++index) {
    number |= std::uint64_t{static_cast<unsigned char>(bytes.front())} << (8 * index);
    bytes.remove_prefix(1);
  }
  return number;
}

// The replacement is as wide as the place, so the header keeps its length and later offsets stay
// right.
void put(std::string& header, Segment place, std::uint64_t number) {
  header.replace(place.offset, place.width, number_bytes(number, place.width));
}

std::uint64_t get(std::string_view header, Segment place) {
  header.remove_prefix(place.offset);
  return take_number(header, place.width);
}

// The number must be below 64, as a wider shift is undefined. MOST_KEYS keeps both callers within
// that.
std::uint64_t key_bit(std::size_t key_number) { return std::uint64_t{1} << key_number; }

std::size_t longest_key(const FileShape& shape) {
  std::size_t longest = 0;
  for (const KeyDefinition& key : shape.keys) {
    std::size_t length = 0;
    for (const Segment& segment : key.segments) length += segment.width;
    longest = std::max(longest, length);
  }
  return longest;
}

bool is_usable(const FileShape& shape) {
  for (const KeyDefinition& key : shape.keys) {
    for (const Segment& segment : key.segments) {
      // Comparing the offset first also catches one that wrapped around in take_segments, before
      // the sum below could wrap back to a small number.
      if (segment.offset >= shape.record_length || segment.width > WIDEST_SEGMENT) return false;
      if (segment.offset + segment.width > shape.record_length) return false;
    }
  }
  return shape.record_length <= LONGEST_RECORD && shape.keys.size() <= MOST_KEYS &&
         longest_key(shape) > 0;
}

std::string describe_keys(const FileShape& shape) {
  std::string bytes;
  for (const KeyDefinition& key : shape.keys) {
    // An unused key is known only by its bit in UNUSED_KEYS. A count of 0 written here would end
    // the list when it is read.
    if (key.segments.empty()) continue;
    // One byte is enough for the count: 65 segments already take 196 bytes, more than the key area
    // holds, and are refused by the writer.
    bytes += number_bytes(key.segments.size(), COUNT_WIDTH);
    for (const Segment& segment : key.segments) {
      bytes += number_bytes(segment.offset + 1, START_WIDTH);
      bytes += number_bytes(segment.width, LENGTH_WIDTH);
    }
  }
  return bytes;
}

std::vector<Segment> take_segments(std::string_view& descriptions) {
  std::vector<Segment> segments(take_number(descriptions, COUNT_WIDTH));
  for (Segment& segment : segments) {
    // A stored or missing start of 0 wraps to the largest offset, which is_usable refuses when the
    // header is written again.
    segment.offset = take_number(descriptions, START_WIDTH) - 1;
    segment.width = take_number(descriptions, LENGTH_WIDTH);
  }
  return segments;
}

// The first used key sets the rule for the file, and later keys that differ become exceptions. If
// keys 0 and 2 are unique and key 1 allows equal values, KEYS_UNIQUE is 1 and EXCEPTIONAL_KEYS is
// 2.
void put_key_options(std::string& header, const FileShape& shape) {
  std::optional<bool> usual;
  std::uint64_t unused = 0;
  std::uint64_t exceptional = 0;
  for (std::size_t number = 0; number < shape.keys.size(); ++number) {
    const KeyDefinition& key = shape.keys[number];
    if (key.segments.empty()) {
      unused |= key_bit(number);
    } else if (!usual) {
      usual = key.allows_equal_keys;
    } else if (key.allows_equal_keys != *usual) {
      exceptional |= key_bit(number);
    }
  }
  put(header, KEYS_UNIQUE, usual == true ? 0 : 1);
  put(header, UNUSED_KEYS, unused);
  put(header, EXCEPTIONAL_KEYS, exceptional);
}

}  // namespace

std::optional<std::string> write_index_header(const FileShape& shape) {
  const std::string descriptions = describe_keys(shape);
  // The descriptions may hold cut-off numbers if the shape is out of range, so they are used only
  // after this check.
  if (!is_usable(shape) || descriptions.size() > KEY_AREA.width) return std::nullopt;

  std::string header(HEADER_LENGTH, '\0');
  put(header, LONGEST_KEY_PLUS_ONE, longest_key(shape) + 1);
  put(header, OPENING_MARK, OPENING_MARK_VALUE);
  put(header, RECORD_LENGTH, shape.record_length);
  put_key_options(header, shape);
  // The rest of the key area stays zero, and that zero is the count at which reading stops.
  header.replace(KEY_AREA.offset, descriptions.size(), descriptions);
  put(header, CLOSING_MARK, CLOSING_MARK_VALUE);
  return header;
}

std::optional<FileShape> read_index_header(std::string_view header) {
  if (header.size() != HEADER_LENGTH) return std::nullopt;

  FileShape shape{.record_length = get(header, RECORD_LENGTH)};
  std::string_view descriptions = header.substr(KEY_AREA.offset, KEY_AREA.width);
  for (std::size_t number = 0; number < MOST_KEYS; ++number) {
    KeyDefinition key;
    if ((get(header, UNUSED_KEYS) & key_bit(number)) == 0) {
      key.segments = take_segments(descriptions);
      // Running out of bytes also gives a count of 0, so a completely filled key area ends here
      // too.
      if (key.segments.empty()) break;
      const bool exceptional = (get(header, EXCEPTIONAL_KEYS) & key_bit(number)) != 0;
      key.allows_equal_keys = (get(header, KEYS_UNIQUE) == 0) != exceptional;
    }
    shape.keys.push_back(key);
  }
  // A sound header is exactly what its shape gives.
  if (write_index_header(shape) != header) return std::nullopt;
  return shape;
}

}  // namespace zemlo
