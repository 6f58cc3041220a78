#pragma once

#include "records/record_file.h"

namespace zemlo {

// CLIENT: the agency's clients. Only read here.
struct ClientRecord {
  Text<4> code;
  Text<32> name;
  Text<266> unused_36;

  static const FileDescription& description();
};
static_assert(sizeof(ClientRecord) == 302);

using ClientFile = RecordFile<ClientRecord>;

}  // namespace zemlo
