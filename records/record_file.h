#pragma once

#include "engine/data_file.h"

namespace zemlo {

// Holds the buffer, so that it exists before the DataFile that looks at it.
template <class Record>
struct RecordBuffer {
  Record buffer;
};

// A data file whose buffer is a Record: `vendors.get_equal(code)`, then `vendors->name`.
template <class Record>
class RecordFile : private RecordBuffer<Record>, public DataFile {
 public:
  explicit RecordFile(FileAccess& files)
      : DataFile(files, Record::description(), bytes_of(this->buffer)) {}

  Record& operator*() { return this->buffer; }
  const Record& operator*() const { return this->buffer; }
  Record* operator->() { return &this->buffer; }
  const Record* operator->() const { return &this->buffer; }

  // The record last read or written, as the file held it then.
  Record stored() const { return record_from<Record>(stored_image()); }
};

}  // namespace zemlo
