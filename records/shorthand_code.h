#pragma once

#include "records/record_file.h"

namespace zemlo {

// PBSHAND: abbreviations for descriptions, and the reasons for cancelling. The text of the first
// record begins with the marker that introduces a code in a description. Only read here.
struct ShorthandCodeRecord {
  Text<2> code;
  Text<25> text;

  static const FileDescription& description();
};
static_assert(sizeof(ShorthandCodeRecord) == 27);

using ShorthandCodeFile = RecordFile<ShorthandCodeRecord>;

}  // namespace zemlo
