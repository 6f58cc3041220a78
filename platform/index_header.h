// The shape of a data file, and the 256-byte creation header that carries it to OP_CREATE.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemlo {

// A stretch of a record. Offsets count from 0.
struct Segment {
  std::size_t offset = 0;
  std::size_t width = 0;

  bool operator==(const Segment&) const = default;
};

struct KeyDefinition {
  std::vector<Segment> segments;  // none for a key number that the file does not use
  bool allows_equal_keys = false;

  bool operator==(const KeyDefinition&) const = default;
};

struct FileShape {
  std::size_t record_length = 0;
  std::vector<KeyDefinition> keys;  // by key number

  bool operator==(const FileShape&) const = default;
};

// Nothing when the shape has no key with a length, has a segment outside the record, or does not
// fit the header.
std::optional<std::string> write_index_header(const FileShape& shape);

// Nothing when the bytes are no sound header.
std::optional<FileShape> read_index_header(std::string_view header);

}  // namespace zemlo
