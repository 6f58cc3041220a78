/*
 * Supplies a choice list with codes and names, forward or backward from a given code. The limits
 * become two whole keys, made of the leading segments of key 0 and a filled-out code, and records
 * outside them are left out. Both walks begin with seek and cut their choices from the list's own
 * buffer.
 */
#include "engine/lookup_list.h"

#include <algorithm>

namespace zemlo {
namespace {

// The code followed by `fill`, as wide as codes are.
std::string filled(std::string_view code, Segment segment, char fill) {
  // An empty lowest code becomes all '\0' and an empty highest code all '\xFF', which sort before
  // and after other codes, so an empty limit does not limit. A code that is too long is cut.
  std::string whole(code);
  whole.resize(segment.width, fill);
  return whole;
}

int prefix_width(const KeyDefinition& key) {
  std::size_t width = 0;
  for (const Segment& segment : key.segments) width += segment.width;
  // Segments of 2, 3 and 6 bytes give 11 - 6 = 5 bytes ahead of the code. The key must have at
  // least one segment.
  return static_cast<int>(width - key.segments.back().width);
}

}  // namespace

// file_ reads into buffer_, so buffer_ must be declared before it and keep its size.
LookupList::LookupList(const DataFile& listed, const LookupTexts& limits)
    : buffer_(listed.description().shape.record_length, ' '),
      file_(listed.files(), listed.description(), FieldValue(buffer_)) {
  const KeyDefinition& key = listed.description().shape.keys.front();
  code_ = key.segments.back();
  key_prefix_ = fit(limits.key_prefix, prefix_width(key));
  lowest_key_ = key_prefix_ + filled(limits.lowest_code, code_, '\0');
  highest_key_ = key_prefix_ + filled(limits.highest_code, code_, '\xFF');
  file_.open();
}

std::vector<Choice> LookupList::choices_from(std::string_view code, int count) {
  std::vector<Choice> choices;
  for (bool found = seek(code); found && current_key() <= highest_key_; found = file_.get_next()) {
    // seek may have brought the code down to the highest key, and a record found there can lie
    // before the code asked for.
    if (current_choice().code >= code) choices.push_back(current_choice());
    if (static_cast<int>(choices.size()) == count) break;
  }
  return choices;
}

std::vector<Choice> LookupList::choices_before(std::string_view code, int count) {
  std::vector<Choice> choices;
  // When nothing lies at or behind the code, the walk back starts from the end of the file.
  bool found = seek(code) || file_.access(OP_GET_LAST) == STATUS_SUCCESS;
  while (found && current_key() >= lowest_key_ && static_cast<int>(choices.size()) < count) {
    // The record that seek finds is usually at or behind the code; it is passed over, not taken as
    // the end of the walk.
    if (current_key() <= highest_key_ && current_choice().code < code) {
      choices.push_back(current_choice());
    }
    found = file_.access(OP_GET_PREVIOUS) == STATUS_SUCCESS;
  }
  std::ranges::reverse(choices);
  return choices;
}

// Reads the first record at or behind the code, brought within the limits.
bool LookupList::seek(std::string_view code) {
  const std::string key = key_prefix_ + filled(code, code_, '\0');
  FileCallBlock call{.operation = OP_GET_GREATER_OR_EQUAL,
                     .key_prefix = std::min(std::max(key, lowest_key_), highest_key_)};
  return file_.access(call) == STATUS_SUCCESS;
}

std::string LookupList::current_key() {
  FileCallBlock call{.operation = OP_CURRENT_KEY};
  file_.access(call);
  return call.key_text;
}

Choice LookupList::current_choice() const {
  const Segment name = file_.description().name_field;
  return {buffer_.substr(code_.offset, code_.width), buffer_.substr(name.offset, name.width)};
}

}  // namespace zemlo
