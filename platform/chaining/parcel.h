// What one program leaves for the next: a list of texts in a nameless file in memory, which the
// next program inherits under an agreed descriptor number. No other user or run can reach it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/descriptor.h"

namespace zemlo {

using Parcel = std::vector<std::string>;

// Far above the descriptors that a program opens for itself.
enum ParcelSlot : int { HANDOVER_SLOT = 100, TERMINAL_SLOT = 101 };

// The parcel lies in its slot for as long as the result lives. Throws std::system_error.
[[nodiscard]] Descriptor leave_parcel(ParcelSlot slot, const Parcel& parcel);

// Empties the slot. Nothing when it held no parcel, or a damaged one.
std::optional<Parcel> take_parcel(ParcelSlot slot);

}  // namespace zemlo
