// A user's own files come into being the first time a program needs them.
#pragma once

#include <string>

#include "records/index_definition.h"

namespace zemlo {

// The creation header of `work_file`, from its entry in the open definitions file. Throws
// ERROR_MISSING_RECORD when there is no such entry or no file can be made from it.
std::string build_index_header(IndexDefinitionFile& definitions, const FileDescription& work_file);

// Whether a program has made the user's file, as the first one that needs it does.
bool work_file_made(const DataFile& file);

// Leaves the file open, unless its module is not installed. Throws as above, and ERROR_WORK_FILE
// when the file can be neither opened nor created.
void open_or_create_work_file(DataFile& file);

}  // namespace zemlo
