/*
 * Joins the segments of a key in order and without separators, so that building, comparing and
 * shortening a key agree byte for byte.
 */
#include "platform/storage/keys.h"

namespace zemlo {
namespace {

std::string_view part_of(std::string_view record, Segment segment) {
  return record.substr(segment.offset, segment.width);
}

}  // namespace

std::string key_of(const KeyDefinition& key, std::string_view record) {
  std::string value;
  for (const Segment& segment : key.segments) value += part_of(record, segment);
  return value;
}

bool has_key(const KeyDefinition& key, std::string_view record, std::string_view value) {
  for (const Segment& segment : key.segments) {
    if (!value.starts_with(part_of(record, segment))) return false;
    value.remove_prefix(segment.width);
  }
  // Anything left over means that the value is longer than the key.
  return value.empty();
}

std::string filled_key_prefix(const KeyDefinition& key, std::string_view criteria) {
  std::string prefix;
  for (const Segment& segment : key.segments) {
    const std::string_view part = part_of(criteria, segment);
    // With segments of 3 and 4 bytes, "ABC" and "12  " give "ABC"; a first segment with a blank at
    // either end gives an empty prefix.
    if (part.starts_with(' ') || part.ends_with(' ')) break;
    prefix += part;
  }
  return prefix;
}

}  // namespace zemlo
