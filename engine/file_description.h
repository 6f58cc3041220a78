#pragma once

#include <functional>
#include <string_view>

#include "platform/handover_block.h"
#include "platform/index_header.h"
#include "platform/text.h"

namespace zemlo {

// All that tells one data file from another. Each record type gives its own through a static
// `description()`.
struct FileDescription {
  std::string_view name;
  bool per_user = false;  // the user code is appended to the name
  FileShape shape;

  // The module gate; none for a file that every installation has. While it is shut the file is
  // never touched and every operation succeeds.
  std::function<bool(const HandoverBlock&)> installed;

  // What a list shows beside the code, and where a failed get-equal leaves `not_found_text`.
  Segment name_field;
  std::string_view not_found_text;

  // Rare touches to the record buffer: in place of a call that the gate stops, and before a call.
  void (*when_not_installed)(FieldValue record) = nullptr;
  void (*before_call)(FieldValue record) = nullptr;
};

// Where a member lies in its record.
template <class Record, class Member>
Segment segment_of(Member Record::*member) {
  const Record record;
  const auto offset = image_of(record.*member).data() - image_of(record).data();
  return {static_cast<std::size_t>(offset), sizeof(Member)};
}

// The members from `first` to `last` as one segment.
template <class Record, class First, class Last>
Segment segment_of(First Record::*first, Last Record::*last) {
  const std::size_t start = segment_of(first).offset;
  return {start, segment_of(last).offset + sizeof(Last) - start};
}

}  // namespace zemlo
