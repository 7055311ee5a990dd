#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace taviq {

/// A seedable stream of numbers, the same on every platform.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) : state(seed) {}

  /// From `low` up to but not including `high`; `low` when the range is empty.
  int Int(int low, int high);
  float Float(float low = 0, float high = 1);

 private:
  uint64_t Next();

  uint64_t state;
};

/// The game's own stream. Whatever only decorates (particles, scenery) keeps a `RandomSource` of its own, so that
/// drawing a match never changes it.
namespace random {

void Seed(uint64_t seed);
/// From `low` up to but not including `high`; `low` when the range is empty.
int Int(int low, int high);
float Float(float low = 0, float high = 1);

/// One of `items`, which must not be empty.
template <class Items>
const auto& Pick(const Items& items) {
  return items[Int(0, static_cast<int>(std::size(items)))];
}

template <class Items>
void Shuffle(Items& items) {
  for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Int(0, i + 1)]);
}

}  // namespace random
}  // namespace taviq
