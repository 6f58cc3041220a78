/*
 * Checks the translation between the shape of a file and its index header of 256 bytes, in both
 * directions. Writing is held against fixed bytes, shapes are sent through both functions and
 * compared, and unusable shapes or spoiled headers must give no result rather than a wrong one.
 */
#include "platform/index_header.h"

#include <gtest/gtest.h>

namespace zemlo {
namespace {

using namespace std::string_literals;

TEST(IndexHeaderTest, KeysThatAreAllAlikeGiveTheSuitesBytes) {
  std::string expected(256, '\0');
  expected[5] = 15;
  // The s suffix keeps the zero bytes, at which a plain literal would be cut short. The three
  // pieces make up the 16 bytes that are replaced.
  expected.replace(49, 16,
                   "\xB0\x01\xC6\x01\x01"
                   "\x01\x01\x00\x0E"
                   "\x02\x02\x00\x04\x2D\x01\x09"s);
  expected.replace(253, 2, "\x02\xFD");
  FileShape shape{454, {{{{0, 14}}}, {{{1, 4}, {300, 9}}}}};
  EXPECT_EQ(write_index_header(shape), expected);

  for (KeyDefinition& key : shape.keys) key.allows_equal_keys = true;
  // Allowing equal values in all the keys changes this one byte and no other.
  expected[53] = 0;
  EXPECT_EQ(write_index_header(shape), expected);
}

TEST(IndexHeaderTest, GapsAndMixedKeysSurviveTheHeader) {
  // An empty key is a gap that must keep its number, even at the beginning or the end. The last
  // shape also has an empty segment beside one of the greatest width, 255, which ends exactly at
  // the record's end: 45 + 255 = 300.
  const std::vector<FileShape> shapes = {
      {185, {{{{0, 12}, {29, 1}}, true}, {}, {}, {{{36, 5}, {41, 4}}, true}, {{{41, 4}}, true}}},
      {50, {{{{0, 15}}}, {}, {{{0, 1}, {12, 3}}, true}, {{{5, 4}}}}},
      {300, {{}, {{{0, 0}, {45, 255}}, true}, {{{0, 1}}}, {}}},
  };
  for (const FileShape& shape : shapes) {
    EXPECT_EQ(read_index_header(write_index_header(shape).value()), shape);
  }
}

TEST(IndexHeaderTest, UnusableShapesGiveNoHeader) {
  const KeyDefinition small{{{0, 1}}};
  // In turn: no key, a key of no width, and a segment that ends at 11 in a record of 10. The
  // offset of -1 plus 2 wraps around to 1, so a plain sum would let it pass. Then come a width
  // over 255, a record over 65,535 bytes and one key more than the 48 accepted below.
  const std::vector<FileShape> shapes = {
      {10, {}},
      {10, {{{{0, 0}}}}},
      {10, {{{{8, 3}}}}},
      {10, {{{{static_cast<std::size_t>(-1), 2}}}}},
      {300, {{{{0, 256}}}}},
      {65536, {small}},
      {10, std::vector(49, small)},
  };
  for (const FileShape& shape : shapes) EXPECT_EQ(write_index_header(shape), std::nullopt);
  EXPECT_NE(write_index_header({10, std::vector(48, small)}), std::nullopt);
}

TEST(IndexHeaderTest, SpoiledBytesAreNoHeader) {
  const std::string header = write_index_header({20, {{{{0, 4}}}}}).value();
  for (const std::size_t offset : {5, 49, 54, 55, 57, 254}) {
    // Each offset is spoiled in a fresh copy, so every one of these bytes has to be noticed by
    // itself.
    std::string spoiled = header;
    spoiled[offset] = '\x7F';
    EXPECT_EQ(read_index_header(spoiled), std::nullopt) << offset;
  }
  EXPECT_EQ(read_index_header(header.substr(0, 100)), std::nullopt);
  EXPECT_EQ(read_index_header(std::string(256, '\xFF')), std::nullopt);
}

}  // namespace
}  // namespace zemlo
