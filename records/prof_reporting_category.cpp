#include "records/prof_reporting_category.h"

#include "records/not_in_file.h"

namespace zemlo {
namespace {

void show_not_installed(FieldValue record) {
  // Stores a whole record image with the notice as its name; its 30 characters, the last one a
  // blank, fill that field exactly.
  record.store(image_of(ProfReportingCategoryRecord{.name = "PROF. REPORTING NOT INSTALLED "}));
}

}  // namespace

const FileDescription& ProfReportingCategoryRecord::description() {
  using Record = ProfReportingCategoryRecord;
  static const FileDescription file{
      .name = "PRCAT",
      .shape = {.record_length = sizeof(Record),
                .keys = {{.segments = {segment_of(&Record::code)}}}},
      .installed = &HandoverBlock::prof_reporting_installed,
      .name_field = segment_of(&Record::name),
      .not_found_text = NOT_IN_FILE,
      .when_not_installed = show_not_installed,
  };
  return file;
}

}  // namespace zemlo
