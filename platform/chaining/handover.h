#pragma once

#include "platform/descriptor.h"
#include "platform/handover_block.h"

namespace zemlo {

// A program that replaces this one while the result lives finds the block.
[[nodiscard]] Descriptor leave_handover(const HandoverBlock& block);

// The block the previous program left. An empty one when there is none or it is damaged.
HandoverBlock take_handover();

}  // namespace zemlo
