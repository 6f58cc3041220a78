#pragma once

#include <string>

#include "engine/form.h"

namespace zemlo {

// A record's fields as the rules last accepted or set them. A refused value stays in the record, so
// the record alone cannot tell whether a field has really changed.
class AcceptedValues {
 public:
  AcceptedValues(Form& form, FieldValue record)
      : form_(form), record_(record), accepted_(record.view()) {}

  std::string of(const Field& field) const { return value_in(accepted_, field); }

  void accept(RecordPart part);
  // Drops whatever refused values the part holds.
  void restore(RecordPart part);
  // Accepts the fields that no longer are as in that earlier image of the record.
  void accept_changes_since(const std::string& image);

 private:
  std::size_t offset_of(const Field& field) const;
  std::string value_in(const std::string& image, const Field& field) const;

  Form& form_;
  FieldValue record_;
  std::string accepted_;
};

// A billing field that the clerk has left, against the value that the rules last accepted for it.
// Whether that changed it is settled as the field is left: no rule that reads a record or stores
// a result afterwards can alter it.
struct BillingEntry {
  BillingEntry(Field& left, const AcceptedValues& accepted)
      : field(left), before(accepted.of(left)), changed(left.value.view() != before) {}

  bool is(FieldValue member) const { return field.is(member); }

  Field& field;
  const std::string before;
  const bool changed;
};

}  // namespace zemlo
