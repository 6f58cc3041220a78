#include "programs/media_billing/accepted_values.h"

namespace zemlo {

void AcceptedValues::accept(RecordPart part) {
  for (const Field* field : form_.fields_in(part)) {
    accepted_.replace(offset_of(*field), field->length(), field->value.view());
  }
}

void AcceptedValues::restore(RecordPart part) {
  for (const Field* field : form_.fields_in(part)) field->value.store(of(*field));
}

void AcceptedValues::accept_changes_since(const std::string& image) {
  for (const Field* field : form_.fields_in(record_)) {
    if (field->value.view() != value_in(image, *field)) accept(field->value);
  }
}

std::size_t AcceptedValues::offset_of(const Field& field) const {
  return field.value.bytes().data() - record_.bytes().data();
}

std::string AcceptedValues::value_in(const std::string& image, const Field& field) const {
  return image.substr(offset_of(field), field.length());
}

}  // namespace zemlo
