#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/handover_block.h"

namespace zemlo {

// The block for the installation in `folder`: its zemlo.db and, if it has one, its zemlo.toml.
// `user_code` goes before the user named there. Throws std::runtime_error with a line that says
// what is wrong, and where.
HandoverBlock open_installation(const std::filesystem::path& folder,
                                const std::optional<std::string>& user_code = std::nullopt);

}  // namespace zemlo
