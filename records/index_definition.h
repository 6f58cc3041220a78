#pragma once

#include <array>

#include "records/record_file.h"

namespace zemlo {

// KVIDX: the definitions from which a user's work files are created. Only read by the programs.
struct IndexDefinitionRecord {
  Text<8> entry_name;  // the file's name without a user code, and "?"
  Text<4> record_length;
  Text<1> equal_keys;  // "Y" admits records with equal keys
  Text<26> unused_13;

  // For each key its number of segments, then a start (from 1) and a length for each of them.
  std::array<Text<4>, 80> key_list;
  Text<20> unused_359;

  static const FileDescription& description();
};
static_assert(sizeof(IndexDefinitionRecord) == 379);

using IndexDefinitionFile = RecordFile<IndexDefinitionRecord>;

inline std::string index_entry_name(const FileDescription& work_file) {
  return concat(work_file.name, "?");
}

}  // namespace zemlo
