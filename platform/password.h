#pragma once

#include <string_view>

namespace zemlo {

// Whether `hash` is the crypt(3) hash of `word`. No word matches an empty or malformed hash.
bool word_matches_hash(std::string_view word, std::string_view hash);

}  // namespace zemlo
