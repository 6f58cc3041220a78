// What one program leaves for the next: a list of texts in a nameless file in memory, which the
// next program inherits under an agreed descriptor number. No other user or run can reach it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/descriptor.h"
#include "platform/file_handles.h"

namespace zemlo {

using Parcel = std::vector<std::string>;

// The last two of the open files that every program has room for, above the descriptors that it
// opens for itself.
enum ParcelSlot : int {
  HANDOVER_SLOT = PROGRAM_OPEN_FILES - 2,
  TERMINAL_SLOT = PROGRAM_OPEN_FILES - 1,
};

// The parcel lies in its slot for as long as the result lives. Throws std::system_error, also
// when the slot holds a file of this program's own.
[[nodiscard]] Descriptor leave_parcel(ParcelSlot slot, const Parcel& parcel);

// Empties the slot. Nothing when it held no parcel, or a damaged one.
std::optional<Parcel> take_parcel(ParcelSlot slot);

}  // namespace zemlo
