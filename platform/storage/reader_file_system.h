// The files of SQLite as a reader who may not write the installation opens them.
#pragma once

namespace zemlo {

// The name of the file system to open such a reader's database with. SQLite would make the log
// file that writers share where it finds none, and the writers could not use one that a reader
// owns; this one opens the log only where it lies already, and only to read it. Throws
// RunTimeError.
const char* reader_file_system();

}  // namespace zemlo
