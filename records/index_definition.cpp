/*
 * Describes the file of work file definitions, found by entry name.
 */
#include "records/index_definition.h"

#include "records/not_in_file.h"

namespace zemlo {

const FileDescription& IndexDefinitionRecord::description() {
  using Record = IndexDefinitionRecord;
  // The record has no separate name, so the key doubles as the name field; index_entry_name builds
  // it with its "?".
  static const FileDescription file{
      .name = "KVIDX",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::entry_name)}}}},
      .name_field = segment_of(&Record::entry_name),
      .not_found_text = NOT_IN_FILE,
  };
  return file;
}

}  // namespace zemlo
