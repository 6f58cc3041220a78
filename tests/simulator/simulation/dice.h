#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace zemlo {

// All the chance in a run. The library's distributions are avoided: they differ between libraries,
// and a seed must replay anywhere.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : generator_(seed) {}

  // From 0, and `count` excluded.
  int below(std::size_t count) { return static_cast<int>(generator_() % count); }
  // Both included.
  int between(int low, int high) { return low + below(high - low + 1); }
  bool percent(int chance) { return below(100) < chance; }

  // Of choices that are not empty.
  template <class Choices>
  auto one_of(const Choices& choices) {
    return *std::next(std::begin(choices), below(std::size(choices)));
  }
  template <class Choice>
  Choice one_of(std::initializer_list<Choice> choices) {
    return choices.begin()[below(choices.size())];
  }

 private:
  std::mt19937_64 generator_;
};

}  // namespace zemlo
