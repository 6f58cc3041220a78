#include "platform/password.h"

#include <crypt.h>

#include <memory>
#include <string>

namespace zemlo {

bool word_matches_hash(std::string_view word, std::string_view hash) {
  // The library would stop reading there and accept whatever follows.
  if (word.find('\0') != std::string_view::npos) return false;
  const auto work_area = std::make_unique<crypt_data>();
  const char* computed = crypt_rn(std::string(word).c_str(), std::string(hash).c_str(),
                                  work_area.get(), sizeof(crypt_data));
  return computed != nullptr && computed == hash;
}

}  // namespace zemlo
