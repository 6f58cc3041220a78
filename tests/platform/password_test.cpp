/*
 * Checks word_matches_hash against one good SHA-512 crypt hash and several malformed ones, which
 * must give false.
 */
#include "platform/password.h"

#include <gtest/gtest.h>

namespace zemlo {
namespace {

using namespace std::string_view_literals;

// From `openssl passwd -6 -salt pepper SESAME`.
constexpr std::string_view HASH =
    "$6$pepper$TMuScej/VCqQHhfZOfvgi.Asz0NCXOhdfu.Yt/vG"
    "t8CEcjbfma0CMm2V.aYcjIM4mNhtxloaIdl4HkA4gZ8wT1";

TEST(Password, OnlyTheWordItselfMatches) {
  EXPECT_TRUE(word_matches_hash("SESAME", HASH));
  // The sv suffix keeps the zero byte and the X after it; a plain C string would end at SESAME and
  // match.
  for (const std::string_view word : {""sv, "sesame"sv, "SESAME "sv, "SESAME\0X"sv, HASH}) {
    EXPECT_FALSE(word_matches_hash(word, HASH)) << word;
  }
}

TEST(Password, NothingMatchesABadHash) {
  for (const std::string_view hash : {"", "*0", "SESAME", "$6$pepper$", "$99$a$b"}) {
    EXPECT_FALSE(word_matches_hash("SESAME", hash)) << hash;
    EXPECT_FALSE(word_matches_hash("", hash)) << hash;
  }
}

}  // namespace
}  // namespace zemlo
