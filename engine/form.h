#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/form_definition.h"
#include "platform/installation_settings.h"
#include "runtime/help_file.h"

namespace zemlo {

// A stretch of a record, by which rules name fields: one member, or a group such as a date, a debit
// line or an address.
class RecordPart {
 public:
  RecordPart(FieldValue bytes) : bytes_(bytes) {}
  template <class Part>
  requires(alignof(Part) == 1) RecordPart(Part& part) : bytes_(bytes_of(part)) {}

  bool holds(const Field& field) const;

 private:
  FieldValue bytes_;
};

// The form in use. A field is named by the member of the record it lies on:
// `form.field(invoice.amount)`, `form.protect(invoice.discount_date)`.
struct Form {
  DataFile* main_file = nullptr;
  std::optional<std::size_t> search_field_count;
  std::vector<std::string_view> pages;
  std::vector<Field> fields;
  int current_page = 0;

  std::string help_name;         // the help file's name; the program's own when empty
  std::optional<HelpFile> help;  // opened when it is first needed

  int last_page() const { return static_cast<int>(pages.size()) - 1; }
  Field& at(FieldNumber number) { return fields.at(number - 1); }

  // The first field in that part. Throws std::logic_error when the form has none there.
  Field& field(RecordPart part);
  std::vector<Field*> fields_in(RecordPart part);

  // Each of these acts on every field in the part.
  void protect(RecordPart part);
  void unprotect(RecordPart part);
  void set_protected(RecordPart part, bool is_protected);
  void set_required(RecordPart part, bool required);

  // Takes over the definition, which undoes whatever the rules have changed in the fields. The
  // values that F10 repeats survive a second reading.
  void read(const FormDefinition& definition, const Date& today, DateOrder date_order);
};

}  // namespace zemlo
