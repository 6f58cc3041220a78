#include "platform/storage/reader_file_system.h"

#include <sqlite3.h>

#include "platform/storage/failures.h"

namespace zemlo {
namespace {

constexpr const char* NAME = "zemlo-reader";

sqlite3_vfs* system_file_system() { return sqlite3_vfs_find(nullptr); }

int open_without_making(sqlite3_vfs* /*reader*/, const char* name, sqlite3_file* file, int flags,
                        int* opened_as) {
  if ((flags & SQLITE_OPEN_WAL) != 0) {
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  sqlite3_vfs* system = system_file_system();
  return system->xOpen(system, name, file, flags, opened_as);
}

// The rest is the system's own, which looks at no field of the file system it is called through.
sqlite3_vfs made_for_readers() {
  sqlite3_vfs reader = *system_file_system();
  reader.pNext = nullptr;
  reader.zName = NAME;
  reader.xOpen = open_without_making;
  return reader;
}

}  // namespace

const char* reader_file_system() {
  static sqlite3_vfs reader = made_for_readers();
  static const int registered = sqlite3_vfs_register(&reader, 0);
  if (registered != SQLITE_OK) throw bad_call("The data files cannot be read here.");
  return NAME;
}

}  // namespace zemlo
