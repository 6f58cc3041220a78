#pragma once

#include "records/record_file.h"

namespace zemlo {

// PRCAT: the categories of professional reporting. Only read here.
struct ProfReportingCategoryRecord {
  Text<3> code;
  Text<30> name;

  static const FileDescription& description();
};
static_assert(sizeof(ProfReportingCategoryRecord) == 33);

using ProfReportingCategoryFile = RecordFile<ProfReportingCategoryRecord>;

}  // namespace zemlo
