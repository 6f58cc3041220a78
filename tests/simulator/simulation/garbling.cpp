/*
 * Damages about 15 in 100 records of each file in the books and adds one record made up entirely
 * of arbitrary bytes. Damage overwrites stretches in place, so that a record keeps its length, and
 * the first key is usually put back afterwards.
 */
#include "tests/simulator/simulation/garbling.h"

#include <array>

#include "records/catalogue.h"

namespace zemlo {
namespace {

constexpr int SPOILED_PERCENT = 15;

// Bytes drawn from all 256 hardly ever look like a number, and numbers are what gets computed with.
constexpr std::array<std::string_view, 5> ALPHABETS{"9", "-9", "0123456789", "0123456789.-+eEdD ",
                                                    " "};

std::string arbitrary_bytes(std::size_t count, Dice& dice) {
  // Half of the stretches keep to one alphabet throughout; in the others each byte is drawn from
  // all 256.
  const std::string_view alphabet = dice.percent(50) ? dice.one_of(ALPHABETS) : "";
  std::string bytes(count, ' ');
  for (char& byte : bytes) {
    byte = alphabet.empty() ? static_cast<char>(dice.below(256)) : dice.one_of(alphabet);
  }
  return bytes;
}

std::string spoil(const std::string& image, const FileShape& shape, Dice& dice) {
  std::string spoiled = image;
  for (int stretches = dice.between(1, 8); stretches > 0; --stretches) {
    const std::size_t offset = dice.below(image.size());
    // Never runs past the end nor over more than a quarter: in 100 bytes, offset 90 allows 1 to 10
    // and offset 10 allows 1 to 25. Images need at least four bytes, or the quarter is zero.
    const std::size_t width = 1 + dice.below(std::min(image.size() - offset, image.size() / 4));
    spoiled.replace(offset, width, arbitrary_bytes(width, dice));
  }
  if (dice.percent(10)) return spoiled;
  for (const Segment& segment : shape.keys.front().segments) {
    spoiled.replace(segment.offset, segment.width, image, segment.offset, segment.width);
  }
  return spoiled;
}

}  // namespace

void garble_files(Books& books, Dice& dice) {
  for (const auto& [file_name, images] : books.files()) {
    const FileShape& shape = find_data_file(file_name)->shape;
    for (const auto& [position, image] : images) {
      if (dice.percent(SPOILED_PERCENT)) {
        books.replace(file_name, position, spoil(image, shape, dice));
      }
    }
    books.insert(file_name, arbitrary_bytes(shape.record_length, dice));
    books.catch_up(file_name);
  }
}

}  // namespace zemlo
