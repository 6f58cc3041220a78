// The keys in a record's bytes.
#pragma once

#include <string>
#include <string_view>

#include "platform/index_header.h"

namespace zemlo {

std::string key_of(const KeyDefinition& key, std::string_view record);

// The same as `key_of(key, record) == value`, without making the key.
bool has_key(const KeyDefinition& key, std::string_view record, std::string_view value);

// The leading segments that search criteria fill completely. A shorter criterion may match
// anywhere in its field, so it says nothing about how the key begins.
std::string filled_key_prefix(const KeyDefinition& key, std::string_view criteria);

}  // namespace zemlo
